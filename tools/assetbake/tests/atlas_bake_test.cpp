// Baked atlases as the game sees them: read back through the engine's own atlas loader, and the
// pixels of the PNG checked where a painting fault would show.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "tools/assetbake/Baker.h"
#include "tools/assetbake/tests/TempDir.h"

using namespace engine;
using assetbake::Baker;

namespace {

struct Png {
    explicit Png(const std::string& file) : surface(IMG_Load(file.c_str())) {
        if (surface) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(surface);
            surface = rgba;
        }
    }
    ~Png() { SDL_FreeSurface(surface); }
    SDL_Color At(int x, int y) const {
        const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Rows of a rect that hold any ink.
    int InkedHeight(const Rect& r) const {
        int top = -1, bottom = -1;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                if (At(x, y).a > 64) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        return top < 0 ? 0 : bottom - top + 1;
    }
    double MeanLuma(int x0, int y0, int x1, int y1) const {
        double sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                SDL_Color c = At(x, y);
                sum += 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
            }
        return sum / ((x1 - x0) * (y1 - y0));
    }
    SDL_Surface* surface;
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class BakeAtlas : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override {
        World::Reset();
        Resources::SetRoot(PURRADE_RESOURCES_DIR);
    }

    // Bakes the manifest into the temp folder and points the engine's resources at it.
    void BakeInto(const std::string& manifest) {
        const std::string file = dir.Write("atlases.json", manifest);
        assetbake::Diagnostics diag;
        assetbake::OutputFiles out(dir.file("Resources"));
        Baker::Counts counts;
        ASSERT_TRUE(Baker::BakeArt(file, diag, out, counts)) << diag.errors().front();
        std::string error;
        ASSERT_TRUE(out.Commit(error)) << error;
        Resources::SetRoot(dir.file("Resources"));
    }

    TempDir dir{"atlas"};
};

}  // namespace

TEST_F(BakeAtlas, TwoSpritesReadBackByTheEngine) {
    BakeInto(R"({"atlases": {"Atlas/Test": {"pixelsPerUnit": 128, "sprites": {
        "cat": {"size": 64, "emoji": "🐱"},
        "red": {"size": [40, 24], "back": {"shape": "box", "color": "#ff0000", "inset": 0}, "pivot": [0, 1]}}}}})");
    Log::Capture log;
    auto* atlas = Resources::Load<SpriteAtlas>("Atlas/Test");
    ASSERT_NE(atlas, nullptr) << (log.errors().empty() ? "" : log.errors().front());
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(atlas->pixelsPerUnit(), 128.0f);
    ASSERT_EQ(atlas->spriteCount(), 2u);
    const SpriteAtlas::Entry& cat = atlas->entries()[0];
    const SpriteAtlas::Entry& red = atlas->entries()[1];
    EXPECT_EQ(cat.name, "cat");
    EXPECT_EQ(red.name, "red");
    EXPECT_EQ(cat.rect.size(), (Vector2{64, 64}));
    EXPECT_EQ(red.rect.size(), (Vector2{40, 24}));
    EXPECT_EQ(cat.pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(red.pivot, (Vector2{0, 1}));
    EXPECT_FALSE(Overlap(cat.rect, red.rect));

    // The texture the engine sized from the PNG header is the image SDL decodes, and holds both rects.
    Png png(dir.file("Resources/Atlas/Test.png"));
    ASSERT_NE(png.surface, nullptr);
    ASSERT_NE(atlas->texture(), nullptr);
    EXPECT_EQ(atlas->texture()->width(), png.surface->w);
    EXPECT_EQ(atlas->texture()->height(), png.surface->h);
    for (const Rect& r : {cat.rect, red.rect}) {
        EXPECT_LE(r.xMax(), png.surface->w);
        EXPECT_LE(r.yMax(), png.surface->h);
    }
    SDL_Color mid = png.At(static_cast<int>(red.rect.x + 20), static_cast<int>(red.rect.y + 12));
    EXPECT_EQ((std::array<int, 4>{mid.r, mid.g, mid.b, mid.a}), (std::array<int, 4>{255, 0, 0, 255}));
    // The glyph is fitted to the sprite: inked nearly to its edges, and in colour.
    EXPECT_GE(png.InkedHeight(cat.rect), 50);
    SDL_Color face = png.At(static_cast<int>(cat.rect.x + 32), static_cast<int>(cat.rect.y + 20));
    EXPECT_GT(face.a, 200);
    EXPECT_NE(face.r, face.b);
}

// Tints and greying reach every pixel, and digits come out at one height whatever their shape.
TEST_F(BakeAtlas, TintsAndLabels) {
    BakeInto(R"({"atlases": {"Atlas/Look": {"sprites": {
        "grey": {"size": 64, "emoji": "😺", "saturation": 0},
        "dark": {"size": 64, "emoji": "😺", "tint": "#000000"},
        "1": {"size": [48, 64], "label": "1"},
        "8": {"size": [48, 64], "label": "8"}}}}})");
    auto* atlas = Resources::Load<SpriteAtlas>("Atlas/Look");
    ASSERT_NE(atlas, nullptr);
    Png png(dir.file("Resources/Atlas/Look.png"));
    ASSERT_NE(png.surface, nullptr);
    auto each = [&](const char* name, auto&& check) {
        const Rect r = atlas->FindEntry(name)->rect;
        int inked = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                if (SDL_Color c = png.At(x, y); c.a > 0) {
                    ++inked;
                    check(c);
                }
        EXPECT_GT(inked, 500) << name;
    };
    each("grey", [](SDL_Color c) { EXPECT_LE(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 2); });
    each("dark", [](SDL_Color c) { EXPECT_EQ(c.r + c.g + c.b, 0); });
    const int one = png.InkedHeight(atlas->FindEntry("1")->rect);
    const int eight = png.InkedHeight(atlas->FindEntry("8")->rect);
    EXPECT_GE(one, 30);
    EXPECT_NEAR(one, eight, 3);
}

// Raised tiles stand a half tile taller per level, pinned at the cell they stand on, with a front
// face darker than the top; floor tiles are one tile square.
TEST_F(BakeAtlas, TilesHaveTheirLevelsFrontFaces) {
    BakeInto(R"({"atlases": {"Tiles/T": {"size": 100, "sprites": {
        "floor": {"tile": {"pattern": "wood"}},
        "high1": {"tile": {"pattern": "stone", "level": 1}},
        "high3": {"tile": {"pattern": "stone", "level": 3}}}}}})");
    auto* atlas = Resources::Load<SpriteAtlas>("Tiles/T");
    ASSERT_NE(atlas, nullptr);
    Png png(dir.file("Resources/Tiles/T.png"));
    ASSERT_NE(png.surface, nullptr);
    struct Want {
        const char* name;
        float height, pivotY;
    };
    for (Want w : {Want{"floor", 100, 0.5f}, Want{"high1", 150, 1.0f / 3}, Want{"high3", 250, 0.2f}}) {
        SCOPED_TRACE(w.name);
        const SpriteAtlas::Entry* e = atlas->FindEntry(w.name);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->rect.size(), (Vector2{100, w.height}));
        EXPECT_NEAR(e->pivot.y, w.pivotY, 1e-6);
        // Opaque everywhere: tiles must not let the floor below show through.
        const int x = static_cast<int>(e->rect.x), y = static_cast<int>(e->rect.y);
        EXPECT_EQ(png.At(x, y).a, 255);
        EXPECT_EQ(png.At(x + 99, y + static_cast<int>(w.height) - 1).a, 255);
        if (w.height > 100) {
            EXPECT_LT(png.MeanLuma(x, y + 100, x + 100, y + static_cast<int>(w.height)),
                      0.8 * png.MeanLuma(x, y, x + 100, y + 100));
        }
    }
}
