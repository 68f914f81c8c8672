/*
 * Tests a texture cache and a quad painter on SDL's software renderer, which draws into a plain
 * memory surface. The tests drive the cache as a frame loop would: BeginFrame opens a frame, Get
 * turns a texture into a handle, and Prepared asks for a tinted copy at a given size. What the
 * cache drops and what it copies depend on the requests of earlier frames, so the number and place
 * of the BeginFrame calls are part of each check. The painter is asked only whether a quad would
 * show, and draws nothing.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/QuadPainter.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/Texture.h"
#include "sdl_fixture.h"

namespace sdltest {
namespace {

// The cache and painter on a software renderer over a 100 x 100 surface: no window needed.
class Cache : public ::testing::Test {
protected:
    void SetUp() override {
        target = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(target, nullptr);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
        cache = std::make_unique<TextureCache>(renderer, true);
    }
    void TearDown() override {
        // The cache goes first, because SDL_DestroyRenderer frees the renderer's textures and
        // would leave a live cache with dangling ones. The surface goes last, as the software
        // renderer draws into it.
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        for (const std::string& f : files) std::filesystem::remove(f);
    }

    // A side x side PNG on disk, and the texture that names it.
    Texture& Png(const std::string& name, int side) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
        // Alpha 255 throughout, which the budget test relies on when it expects the decoded file
        // to be opaque.
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
        const std::string file = TempFile(name + ".png");
        EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0);
        SDL_FreeSurface(s);
        files.push_back(file);
        textures.push_back(Texture::LoadPng(file));
        return *textures.back();
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> cache;
    std::vector<std::string> files;
    // Each texture lives on the heap, so the references Png returns stay valid while this vector
    // grows.
    std::vector<std::unique_ptr<Texture>> textures;
};

TEST_F(Cache, OverItsBudgetTheFilesIdleLongestGoAndComeBackWhenDrawnAgain) {
    Texture& a = Png("a", 40);  // 1600 pixels each
    Texture& b = Png("b", 40);
    Texture& c = Png("c", 40);
    // One file of 1600 pixels fits and two (3200) do not, so the test can tell sparing recent
    // files from merely meeting the budget.
    cache->SetFileBudget(3000);

    cache->BeginFrame();
    ASSERT_TRUE(cache->Get(a));
    cache->BeginFrame();
    ASSERT_TRUE(cache->Get(b));
    ASSERT_TRUE(cache->Get(c));  // 4800 pixels now: a has not been drawn since the frame before
    EXPECT_EQ(cache->size(), 3u);
    // Files are dropped here and not in Get: the third Get above left all three in place at 4800
    // pixels.
    cache->BeginFrame();
    EXPECT_EQ(cache->size(), 2u) << "a idled longest";
    EXPECT_EQ(cache->filePixels(), 3200u) << "b and c were drawn last frame, so they stay over budget";

    // Drawn again, a is decoded again, and it shows the same pixels.
    const TextureCache::Handle again = cache->Get(a);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again.opaque);
    EXPECT_EQ(cache->size(), 3u);
    // Three files make 4800 pixels and two make 3200, so the bound below holds only once at most
    // one is left.
    cache->BeginFrame();
    cache->BeginFrame();
    EXPECT_LE(cache->filePixels(), 3000u) << "once idle, b or c goes in turn";
}

TEST_F(Cache, CopiesAreMadeOnlyForDrawsThatHoldStill) {
    Texture& t = Png("still", 32);
    cache->BeginFrame();
    const TextureCache::Handle h = cache->Get(t);
    ASSERT_TRUE(h);
    const SDL_Rect all{0, 0, 32, 32};

    EXPECT_EQ(cache->Prepared(h, all, 0, {255, 128, 128, 255}, 48, 48), nullptr) << "first asked: not yet";
    cache->BeginFrame();
    EXPECT_NE(cache->Prepared(h, all, 0, {255, 128, 128, 255}, 48, 48), nullptr) << "asked again next frame";
    EXPECT_EQ(cache->preparedCount(), 1u);

    // A size animating asks for a new copy every frame: none is ever made.
    for (int frame = 0; frame < 20; ++frame) {
        cache->BeginFrame();
        // The sizes run from 10 to 29, so no two frames make the same request.
        EXPECT_EQ(cache->Prepared(h, all, 0, {255, 255, 255, 255}, 10 + frame, 10 + frame), nullptr);
    }
    EXPECT_EQ(cache->preparedCount(), 1u);
}

TEST_F(Cache, OnePixelTexturesAreKnownByTheirColour) {
    Texture* dot = Texture::Create(1, 1, Color{1, 0, 0, 0.5f});
    // One colour throughout but 2 x 2, so it must not count as solid: the size decides, not the
    // content.
    Texture* square = Texture::Create(2, 2, Color::red());
    cache->BeginFrame();
    const TextureCache::Handle d = cache->Get(*dot), s = cache->Get(*square);
    ASSERT_TRUE(d && s);
    EXPECT_TRUE(d.solid);
    EXPECT_EQ(d.colour.r, 255);
    EXPECT_EQ(d.colour.g, 0);
    // 0.5 of 255 is 127.5, which may become 127 or 128.
    EXPECT_NEAR(d.colour.a, 128, 1);
    EXPECT_FALSE(d.opaque);
    EXPECT_FALSE(s.solid);
    EXPECT_TRUE(s.opaque);
}

TEST_F(Cache, OnlyWhatFallsOnTheOutputOrInsideTheClipIsVisible) {
    const QuadPainter painter(renderer, cache.get());
    struct Case {
        const char* name;
        // Three corners fix the quad; the fourth is tr + bl - tl. In the turned case that is (40,
        // 50), so the quad reaches into the output although its top left corner is at x = -20.
        SDL_FPoint tl, tr, bl;
        SDL_Rect clip;  // none when empty
        bool visible;
    };
    const SDL_Rect none{0, 0, 0, 0}, left{0, 0, 50, 100}, beyond{150, 0, 50, 100};
    const Case cases[] = {
        {"inside", {10, 10}, {30, 10}, {10, 30}, none, true},
        {"straddling the right edge", {90, 10}, {130, 10}, {90, 30}, none, true},
        {"wholly right of the output", {110, 10}, {130, 10}, {110, 30}, none, false},
        {"above the output", {10, -50}, {30, -50}, {10, -10}, none, false},
        {"turned, a corner reaching in", {-20, 50}, {10, 20}, {10, 80}, none, true},
        {"shrunk to nothing", {50, 50}, {50, 50}, {50, 50}, none, false},
        {"on the output but outside the clip", {70, 10}, {90, 10}, {70, 30}, left, false},
        {"inside the clip", {10, 10}, {30, 10}, {10, 30}, left, true},
        {"inside a clip that is itself off the output", {160, 10}, {180, 10}, {160, 30}, beyond, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Null switches clipping off, so a case without a clip does not inherit the one set by the
        // case before it.
        SDL_RenderSetClipRect(renderer, c.clip.w ? &c.clip : nullptr);
        EXPECT_EQ(painter.Visible(c.tl, c.tr, c.bl), c.visible);
    }
}

}  // namespace
}  // namespace sdltest
