/*
 * Checks how a canvas turns the screen size into a scale factor and a size in canvas units, and
 * how anchored elements follow when the screen changes. The scale applies at once when read from
 * the canvas, while the element test steps a frame before it reads rects. Expected values are in
 * canvas units unless they are multiplied by the scale, which makes them pixels.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace uitest {
namespace {

class CanvasScaling : public UITest {};

struct ScreenCase {
    const char* name;
    int width, height;
    Canvas::ScaleMode mode;
    float scale;
    Vector2 size;  // canvas units
};

TEST_F(CanvasScaling, ScaleFactorKeepsTheReferenceLayoutOnScreen) {
    // Expand takes the smaller of width / 1080 and height / 1920, so neither side of the canvas
    // falls below the reference. For the tablet that is min(1.422, 1.067) = 1.067, which gives
    // 1536 / 1.067 = 1440 by 1920 units.
    const ScreenCase cases[] = {
        {"reference screen", 1080, 1920, Canvas::ScaleMode::Expand, 1, {1080, 1920}},
        {"larger 9:16", 1440, 2560, Canvas::ScaleMode::Expand, 4.0f / 3, {1080, 1920}},
        {"taller phone", 1080, 2340, Canvas::ScaleMode::Expand, 1, {1080, 2340}},
        {"4:3 tablet", 1536, 2048, Canvas::ScaleMode::Expand, 2048.0f / 1920, {1440, 1920}},
        {"4:3 tablet by width", 1536, 2048, Canvas::ScaleMode::MatchWidth, 1536.0f / 1080, {1080, 1440}},
        {"taller phone by height",
         1080,
         2340,
         Canvas::ScaleMode::MatchHeight,
         2340.0f / 1920,
         {886.154f, 1920}},
    };
    Canvas* canvas = MakeCanvas();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::SetScreenSize(c.width, c.height);
        canvas->SetScaleMode(c.mode);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        ExpectNear(canvas->size(), c.size, 0.01f);
        ExpectNear(canvas->ScreenToCanvas({float(c.width), float(c.height)}), c.size, 0.01f);
        ExpectNear(canvas->CanvasToScreen(c.size), {float(c.width), float(c.height)}, 0.01f);
    }
}

TEST_F(CanvasScaling, ElementsFollowAScreenChangeAtTheNextFrame) {
    Canvas* canvas = MakeCanvas();
    RectTransform* bar =
        MakeRect("TopBar", canvas->gameObject(), {0, 1}, {1, 1}, {0, 0}, {0, 200}, {0.5f, 1});
    RectTransform* button =
        MakeRect("Button", canvas->gameObject(), {0.5f, 0}, {0.5f, 0}, {0, 100}, {300, 120});
    Frame();
    ExpectRect(bar->rect(), {-540, -200, 1080, 200});

    // A 1536 x 2048 tablet: the canvas widens to 1440 units; nothing was marked, the screen changed.
    Platform::SetScreenSize(1536, 2048);
    Frame();
    EXPECT_FLOAT_EQ(bar->rect().width, 1440);
    EXPECT_FLOAT_EQ(bar->GetWorldCorners()[1].y, 1920);
    // The button keeps its size in canvas units and grows on screen with the scale.
    Vector2 lowerLeft, upperRight;
    ASSERT_TRUE(button->LocalToScreenPoint(button->rect().min(), lowerLeft));
    ASSERT_TRUE(button->LocalToScreenPoint(button->rect().max(), upperRight));
    const float s = 2048.0f / 1920;
    ExpectNear(upperRight - lowerLeft, Vector2{300, 120} * s, 0.01f);
    // The button hangs from the bottom centre, at x 1440 / 2 = 720, with its middle 100 up. Half
    // its size off gives (570, 40) units, about (608, 42.7) pixels.
    ExpectNear(lowerLeft, {(720 - 150) * s, 40 * s}, 0.01f);
    EXPECT_TRUE(button->ContainsScreenPoint({768, 100 * s}));
    // The button's top edge is at 100 + 60 = 160 units, so 170 is just above it.
    EXPECT_FALSE(button->ContainsScreenPoint({768, 170 * s}));
}

}  // namespace
}  // namespace uitest
