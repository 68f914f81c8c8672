/*
 * Draws small scenes through the SDL backend and compares single pixels of the finished frame with
 * the expected colours. A test places sprites or interface images, calls Frame() to draw and read
 * back the pixels, and then probes them; a change made afterwards shows only in another Frame().
 * Three coordinate systems meet here: pixels of a 540 x 960 screen counted from the top left,
 * world units of 96 pixels around the middle, and canvas units of half a pixel from the lower
 * left.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/render/SortingLayers.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "sdl_fixture.h"

namespace sdltest {
namespace {

using Drawing = SdlTest;

TEST_F(Drawing, ScreenshotShowsTheWorldUnderTheInterface) {
    MakeSprite("Red", SolidSprite(Color::red()));  // 1 x 1 unit: 96 pixels across, in the middle
    Canvas* canvas = MakeCanvas();
    MakeImage("Blue", canvas->gameObject(), 0, 0, 200, 200, Color::blue());  // 100 pixels, lower left

    SdlBackend::Pixels px = Frame();
    const struct {
        // The sprite reaches 48 pixels from the middle, so offsets 44 and 52 sit just inside and
        // just outside its edge. The image covers x 0 to 99 and, counted from the top, y 860 to
        // 959, which puts 865 inside and 850 above it.
        const char* where;
        int x, y;  // from the top left
        Color expected;
    } probes[] = {
        {"middle", 270, 480, Color::red()},
        {"inside the sprite's edge", 270 + 44, 480 - 44, Color::red()},
        {"just right of the sprite", 270 + 52, 480, kBackground},
        {"lower left corner", 5, 954, Color::blue()},
        {"inside the image's edge", 95, 865, Color::blue()},
        {"above the image", 50, 850, kBackground},
        {"upper right", 530, 10, kBackground},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(p.where);
        EXPECT_TRUE(Near(px.At(p.x, p.y), p.expected)) << Show(px.At(p.x, p.y));
    }

    const std::string file = TempFile("shot.png");
    ASSERT_TRUE(backend.SaveScreenshot(file));
    int w = 0, h = 0;
    // The size is read back from the saved file, so this also shows that a real PNG was written at
    // full screen size.
    EXPECT_TRUE(Texture::ReadPngSize(Resources::ReadFile(file), w, h));
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    std::filesystem::remove(file);
}

TEST_F(Drawing, SpritesTurnMirrorShearAndTintAsTheirTransforms) {
    // The two-tone sprite is 2 x 1 units; a probe half a unit either side of its middle along
    // its own x finds red (left texel) and green (right texel).
    struct Case {
        const char* name;
        Vector3 rotation;  // of the sprite, degrees
        bool flipX;
        Vector3 parentScale;
        Vector3 parentRotation;
        Color color;
        Vector2 redAt, greenAt;
        // Expected colour at redAt; only the see-through case replaces it, with the blend over the
        // background.
        Color red = Color::red();
    };
    // The probe points follow the sprite's own x axis through flip, turn and parent scale.
    // Mirrored and turned: the flip moves red to (0.5, 0) and the quarter turn takes that to (0,
    // 0.5). Sheared: (-0.5, 0) turned by 45 degrees is (-0.354, -0.354), and the parent's double
    // width makes it (-0.707, -0.354).
    const Case cases[] = {
        {"plain", {}, false, {1, 1, 1}, {}, Color::white(), {-0.5f, 0}, {0.5f, 0}},
        {"mirrored", {}, true, {1, 1, 1}, {}, Color::white(), {0.5f, 0}, {-0.5f, 0}},
        {"quarter turn", {0, 0, 90}, false, {1, 1, 1}, {}, Color::white(), {0, -0.5f}, {0, 0.5f}},
        {"half turn", {0, 0, 180}, false, {1, 1, 1}, {}, Color::white(), {0.5f, 0}, {-0.5f, 0}},
        {"mirrored and turned", {0, 0, 90}, true, {1, 1, 1}, {}, Color::white(), {0, 0.5f}, {0, -0.5f}},
        // A turned child of a stretched parent is sheared: the triangle path.
        {"sheared", {0, 0, 45}, false, {2, 1, 1}, {}, Color::white(), {-0.707f, -0.354f}, {0.707f, 0.354f}},
        {"half transparent",
         {},
         false,
         {1, 1, 1},
         {},
         {1, 1, 1, 0.5f},
         {-0.5f, 0},
         {0.5f, 0},
         Color::Lerp(kBackground, Color::red(), 0.5f)},
    };
    Sprite* sprite = TwoToneSprite();
    GameObject* parent = GameObject::Create("Parent");
    SpriteRenderer* r = MakeSprite("TwoTone", sprite, {}, parent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same two objects serve all cases, so each property is set again here or it would
        // carry over from the case before.
        parent->transform()->SetLocalScale(c.parentScale);
        parent->transform()->SetLocalEulerAngles(c.parentRotation);
        r->transform()->SetLocalEulerAngles(c.rotation);
        r->SetFlipX(c.flipX);
        r->SetColor(c.color);
        SdlBackend::Pixels px = Frame();
        EXPECT_TRUE(Near(AtWorld(px, c.redAt), c.red)) << Show(AtWorld(px, c.redAt));
        // With a see-through tint the green half is a blend too, so plain green is expected only
        // at full alpha.
        if (c.color.a == 1) {
            EXPECT_TRUE(Near(AtWorld(px, c.greenAt), Color::green())) << Show(AtWorld(px, c.greenAt));
        }
    }
}

TEST_F(Drawing, LaterSortingLayersCoverEarlierOnesWhateverTheCreationOrder) {
    SortingLayers::SetLayers({"Default", "Floor", "Top"});
    // Created first and expected on top, so drawing in creation order would fail. Top spans x
    // -0.25 to 0.75, Floor -0.75 to 0.25 and FloorOver -1.1 to -0.1.
    SpriteRenderer* top = MakeSprite("Top", SolidSprite(Color::green()), {0.25f, 0, 0});
    top->SetSortingLayerName("Top");
    SpriteRenderer* floor = MakeSprite("Floor", SolidSprite(Color::red()), {-0.25f, 0, 0});
    floor->SetSortingLayerName("Floor");
    SpriteRenderer* over = MakeSprite("FloorOver", SolidSprite(Color::blue()), {-0.6f, 0, 0});
    over->SetSortingLayerName("Floor");
    over->SetSortingOrder(1);

    SdlBackend::Pixels px = Frame();
    EXPECT_TRUE(Near(AtWorld(px, {0, 0}), Color::green())) << "the Top layer covers the Floor";
    // At -0.3 only the two Floor-layer sprites overlap, as Top starts at -0.25; order 1 decides
    // for blue.
    EXPECT_TRUE(Near(AtWorld(px, {-0.3f, 0}), Color::blue())) << "a higher order covers the same layer";
    EXPECT_TRUE(Near(AtWorld(px, {-0.7f, 0}), Color::blue()));
}

TEST_F(Drawing, EveryTintShowsWhetherPreparedOrTintedWhileDrawing) {
    // More tints in one frame than the software renderer prepares copies of: the rest are tinted
    // while drawn, and both ways must give the same colours.
    Sprite* white = SolidSprite(Color::white());
    std::vector<std::pair<Vector2, Color>> placed;
    for (int i = 0; i < 80; ++i) {
        // A grid of nine columns, 0.6 units apart, filled from the bottom row up: sprite 10 lands
        // at (-1.8, -3.9). At half a unit wide the sprites leave gaps, so a probe at a centre sees
        // one tint only.
        const Vector2 at{-2.4f + 0.6f * static_cast<float>(i % 9), -4.5f + 0.6f * static_cast<float>(i / 9)};
        // The three remainders repeat together after 60, so 80 sprites carry 60 different tints.
        // Sprite 7 gets (1, 0.5, 0.5).
        const Color tint{static_cast<float>(i % 4) / 3, static_cast<float>(i % 5) / 4,
                         static_cast<float>(i % 3) / 2};
        SpriteRenderer* r = MakeSprite("Tinted", white, {at.x, at.y, 0});
        r->transform()->SetLocalScale({0.5f, 0.5f, 1});
        r->SetColor(tint);
        // A flip cannot be seen on a plain sprite; it only has to leave the colour alone.
        r->SetFlipX(i % 2 == 1);
        placed.emplace_back(at, tint);
    }
    SdlBackend::Pixels px = Frame();
    for (size_t i = 0; i < placed.size(); ++i)
        EXPECT_TRUE(Near(AtWorld(px, placed[i].first), placed[i].second))
            << "sprite " << i << ": " << Show(AtWorld(px, placed[i].first)) << " for "
            << Show(placed[i].second);
}

TEST_F(Drawing, OnePixelBackdropsFillThePartOnScreen) {
    // A one-texel sprite stretched far past the screen's edges (a room's backdrop, a dimmer),
    // tinted and see-through: every pixel on screen has the blend, turned or not.
    Sprite* dot = Sprite::Create(Texture::Create(1, 1, Color::white()), {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
    SpriteRenderer* r = MakeSprite("Backdrop", dot, {3, 0, 0});
    // Centred at x = 3 this spans -7 to 13 by -15 to 15, while the screen shows about 2.8 units to
    // either side and 5 up and down. That margin still covers the corners after the 10 degree
    // turn.
    r->transform()->SetLocalScale({20, 30, 1});
    r->SetColor({0, 0, 1, 0.5f});
    const Color blend = Color::Lerp(kBackground, Color::blue(), 0.5f);
    for (float turn : {0.0f, 10.0f}) {
        SCOPED_TRACE(turn);
        r->transform()->SetLocalEulerAngles({0, 0, turn});
        SdlBackend::Pixels px = Frame();
        // The middle and three points close to corners, where a badly cut or turned quad would
        // leave background showing.
        for (auto [x, y] : {std::pair{270, 480}, {5, 5}, {534, 954}, {5, 954}})
            EXPECT_TRUE(Near(px.At(x, y), blend)) << x << ", " << y << ": " << Show(px.At(x, y));
    }
}

TEST_F(Drawing, SlicedSpritesKeepTheirBorders) {
    // A 10 x 10 texture, a blue frame 2 texels wide around white, drawn 4 x 2 units at 10 per unit.
    Texture* t = Texture::Create(10, 10, Color::blue());
    // Texels 2 to 7 become white, leaving the two-texel frame.
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x) t->SetPixel(x, y, Color::white());
    // The border of 2 texels at 10 per unit is 0.2 units wide.
    Sprite* s = Sprite::Create(t, {0, 0, 10, 10}, {0.5f, 0.5f}, 10, {2, 2, 2, 2});
    SpriteRenderer* r = MakeSprite("Panel", s);
    r->SetDrawMode(SpriteDrawMode::Sliced);
    // The panel reaches 2 units from its middle, so its right border runs from 1.8 to 2. Plain
    // stretching would widen that border to 0.8 and turn the probe at 1.7 blue.
    r->SetSize({4, 2});

    SdlBackend::Pixels px = Frame();
    EXPECT_TRUE(Near(AtWorld(px, {0, 0}), Color::white()));
    EXPECT_TRUE(Near(AtWorld(px, {1.7f, 0}), Color::white())) << "the middle stretches";
    EXPECT_TRUE(Near(AtWorld(px, {1.9f, 0}), Color::blue())) << "the border stays 0.2 units";
    EXPECT_TRUE(Near(AtWorld(px, {0, 0.9f}), Color::blue()));
    EXPECT_TRUE(Near(AtWorld(px, {2.1f, 0}), kBackground));
}

TEST_F(Drawing, FilledImagesShowOnlyTheirFill) {
    // A 400 x 400 unit image (200 pixels) centred on the canvas, probed at its quarters.
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        bool textured;
        // Measured from the lower left corner, so a y of 0.9 is near the top.
        std::vector<Vector2> filled, empty;  // fractions of the image
    };
    // Radial fills run clockwise from their origin. From the top, a quarter covers the upper
    // right; from the right, three quarters cover lower right, lower left and upper left, leaving
    // the upper right empty.
    const Case cases[] = {
        {"bar from the left",
         Image::FillMethod::Horizontal,
         Image::kLeft,
         0.5f,
         false,
         {{0.1f, 0.5f}, {0.4f, 0.9f}},
         {{0.6f, 0.5f}, {0.9f, 0.1f}}},
        {"column from the top",
         Image::FillMethod::Vertical,
         Image::kTop,
         0.5f,
         false,
         {{0.5f, 0.9f}, {0.1f, 0.6f}},
         {{0.5f, 0.4f}, {0.9f, 0.1f}}},
        {"quarter sweep clockwise from the top",
         Image::FillMethod::Radial360,
         Image::kRadialTop,
         0.25f,
         false,
         {{0.75f, 0.75f}, {0.9f, 0.95f}},
         {{0.25f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}}},
        {"three quarters from the right",
         Image::FillMethod::Radial360,
         Image::kRadialRight,
         0.75f,
         false,
         {{0.75f, 0.25f}, {0.25f, 0.25f}, {0.25f, 0.75f}},
         {{0.75f, 0.75f}}},
    };
    Canvas* canvas = MakeCanvas();
    // Spans 340 to 740 by 760 to 1160 in canvas units, so the fraction (0.1, 0.5) is probed at
    // (380, 960).
    Image* img = MakeImage("Fill", canvas->gameObject(), 340, 760, 400, 400, Color::green());
    img->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One image is reused, so method, origin and amount are set together for each case.
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(c.amount);
        SdlBackend::Pixels px = Frame();
        for (Vector2 f : c.filled)
            EXPECT_TRUE(Near(AtCanvas(px, {340 + 400 * f.x, 760 + 400 * f.y}), Color::green()))
                << "filled at " << f.x << ", " << f.y;
        for (Vector2 f : c.empty)
            EXPECT_TRUE(Near(AtCanvas(px, {340 + 400 * f.x, 760 + 400 * f.y}), kBackground))
                << "empty at " << f.x << ", " << f.y;
    }
}

TEST_F(Drawing, BarFillsCutTheSpriteRatherThanSquashIt) {
    // Red left half, green right half; filled from the right by half, only green shows, at full width.
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage("Bar", canvas->gameObject(), 340, 760, 400, 200, Color::white());
    img->SetSprite(TwoToneSprite());
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(Image::FillMethod::Horizontal);
    img->SetFillOrigin(Image::kRight);
    img->SetFillAmount(0.5f);

    SdlBackend::Pixels px = Frame();
    // The fill keeps x 540 to 740. At fraction 0.6 a cut sprite is green, whereas the whole sprite
    // squeezed into that half would still be red there.
    EXPECT_TRUE(Near(AtCanvas(px, {340 + 400 * 0.6f, 860}), Color::green()))
        << Show(AtCanvas(px, {580, 860}));
    EXPECT_TRUE(Near(AtCanvas(px, {340 + 400 * 0.9f, 860}), Color::green()));
    EXPECT_TRUE(Near(AtCanvas(px, {340 + 400 * 0.4f, 860}), kBackground));
}

TEST_F(Drawing, MasksClipAndCanvasGroupsFade) {
    Canvas* canvas = MakeCanvas();
    RectTransform* mask = MakeBox("Mask", canvas->gameObject(), 200, 200, 400, 400);
    mask->gameObject()->AddComponent<RectMask2D>();
    // Placed relative to the mask, so it spans 0 to 800 on the canvas and overhangs the mask's 200
    // to 600 on all four sides. The probes at 190 and 620 therefore lie on the image and can be
    // background only through clipping.
    MakeImage("Big", mask->gameObject(), -200, -200, 800, 800, Color::red());
    RectTransform* faded = MakeBox("Faded", canvas->gameObject(), 0, 1200, 400, 400);
    // The group sits on the parent, which draws nothing here itself; its alpha has to reach the
    // image below it.
    faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    MakeImage("Inside", faded->gameObject(), 0, 0, 400, 400, Color::blue());

    SdlBackend::Pixels px = Frame();
    EXPECT_TRUE(Near(AtCanvas(px, {210, 210}), Color::red()));
    EXPECT_TRUE(Near(AtCanvas(px, {590, 590}), Color::red()));
    EXPECT_TRUE(Near(AtCanvas(px, {190, 400}), kBackground)) << "clipped left of the mask";
    EXPECT_TRUE(Near(AtCanvas(px, {400, 620}), kBackground)) << "clipped above the mask";
    EXPECT_TRUE(Near(AtCanvas(px, {200, 1400}), Color::Lerp(kBackground, Color::blue(), 0.5f)))
        << Show(AtCanvas(px, {200, 1400}));
}

TEST_F(Drawing, RunTimeTexturesUploadAgainWhenTheirPixelsChange) {
    Sprite* s = SolidSprite(Color::red());
    MakeSprite("Changing", s);
    // Drawing once before the change matters: the red pixels must already have been uploaded, or a
    // renderer that uploads only once would pass too.
    EXPECT_TRUE(Near(AtWorld(Frame(), {0, 0}), Color::red()));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) s->texture()->SetPixel(x, y, Color::green());
    EXPECT_TRUE(Near(AtWorld(Frame(), {0, 0}), Color::green()));
}

}  // namespace
}  // namespace sdltest
