#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetbake/Diagnostics.h"
#include "tools/assetbake/HousePainter.h"
#include "tools/assetbake/Rgba.h"

namespace assetbake {

// A shape drawn behind a glyph: buttons, boxes, badges.
struct BackSpec {
    std::string shape;  // "box", "roundbox" or "circle"
    Rgba color{255, 255, 255, 255};
    float radius = 0.22f;  // roundbox corner radius, a fraction of the shorter side
    Rgba outline{0, 0, 0, 0};
    int outlineWidth = 0;
    int inset = 2;  // pixels kept clear at the sprite's edge
};

// Text drawn with the label font: digits, letters, short Korean words.
struct LabelSpec {
    std::string text;
    Rgba color{255, 255, 255, 255};
    Rgba outline{74, 44, 26, 255};
    int outlineWidth = -1;  // -1: about 1/16 of the label height
    float size = -1;        // inked height as a fraction of the sprite height; -1: by position
    std::string position;   // "center", "top", "bottom" or "bottomRight"; "": by the rest of the sprite
};

// Procedural floor or raised tile art (no font).
struct TileSpec {
    std::string pattern;
    int level = 0;  // 0 floor; 1.. a raised tile with a front face half a tile high per level
    std::optional<Rgba> color;
    std::optional<Rgba> side;
};

struct SpriteSpec {
    std::string name;
    std::string where;  // manifest path, for errors found while baking
    int width = 128;
    int height = 128;
    std::string emoji;
    Rgba tint{255, 255, 255, 255};
    float saturation = 1.0f;
    float glyphScale = -1;  // share of the sprite the glyph fits in; -1: by the rest of the sprite
    // The glyph's inked part stands on the bottom of its area instead of floating in the middle
    // of the glyph's box, for things that stand on a floor at the sprite's foot.
    bool glyphStand = false;
    std::optional<BackSpec> back;
    std::optional<LabelSpec> label;
    std::optional<TileSpec> tile;
    std::optional<HouseSpec> house;
    std::optional<std::array<float, 2>> pivot;
    std::optional<std::array<int, 4>> border;  // l, b, r, t in pixels, for sliced drawing
};

struct AtlasSpec {
    std::string path;  // resource path without extension, "Atlas/UI/Icon/IconCost"
    std::string where;
    float pixelsPerUnit = 100;
    std::vector<SpriteSpec> sprites;
};

struct ArtManifest {
    std::string emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    std::string labelFont = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";
    std::vector<AtlasSpec> atlases;

    bool needsEmojiFont() const;
    bool needsLabelFont() const;

    // Reads the art manifest text; every fault is recorded in diag under its entry's path. Glyphs are
    // checked later, against the font, by the atlas baker.
    static bool Parse(const std::string& text, Diagnostics& diag, ArtManifest& out);
};

}  // namespace assetbake
