#pragma once
#include <string>

#include "tools/assetbake/ArtManifest.h"
#include "tools/assetbake/Image.h"

namespace assetbake {

class EmojiFont;
class LabelFont;

// Draws one icon sprite: its back shape, then its emoji glyph (tinted, fitted and centred), then its
// label. Tiles go to TilePainter instead.
class SpritePainter {
public:
    SpritePainter(EmojiFont* emoji, LabelFont* label) : emoji_(emoji), label_(label) {}

    // False with a reason (a missing glyph, a label that does not draw) when the sprite cannot be made.
    bool Paint(const SpriteSpec& spec, Image& out, std::string& reason);

private:
    EmojiFont* emoji_;
    LabelFont* label_;
};

}  // namespace assetbake
