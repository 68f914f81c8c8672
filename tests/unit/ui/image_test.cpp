/*
 * Checks which part of an image's rectangle is drawn and how radial fills turn an amount into
 * angles. One loop runs a table of cases: each builds an image, applies the row's settings and
 * compares its filled rectangle, measured from the pivot, with no frame run in between. A second
 * test covers radial angles and sizing an image from its sprite. Sprites here are locals, so an
 * image must let go of its sprite before that sprite goes out of scope.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class Images : public UITest {};

struct ShapeCase {
    const char* name;
    Vector2 spriteSize;
    Vector2 pivot;
    bool preserveAspect;
    Image::Type type;
    Image::FillMethod method;
    // Read according to method: kLeft and kRight go with Horizontal, kTop and kBottom with
    // Vertical. Rows of type Simple pass 0.
    int origin;
    float amount;
    Rect expected;  // in the image's own frame
};

// A 200 x 100 image.
TEST_F(Images, DrawnAndFilledPartsOfTheRectangle) {
    using T = Image::Type;
    using F = Image::FillMethod;
    // A kept shape is fitted inside 200 x 100 and the pivot splits the spare room: a square
    // becomes 100 x 100, starting at x -50 for a centred pivot and at x 0 for a left one. Filling
    // cuts the fitted shape, so the lower half of that square spans y -50 to 0.
    const ShapeCase cases[] = {
        {"whole rectangle",
         {100, 100},
         {0.5f, 0.5f},
         false,
         T::Simple,
         F::Horizontal,
         0,
         1,
         {-100, -50, 200, 100}},
        {"square sprite kept square",
         {100, 100},
         {0.5f, 0.5f},
         true,
         T::Simple,
         F::Horizontal,
         0,
         1,
         {-50, -50, 100, 100}},
        {"kept square against a left pivot",
         {100, 100},
         {0, 0.5f},
         true,
         T::Simple,
         F::Horizontal,
         0,
         1,
         {0, -50, 100, 100}},
        {"wide sprite against a low pivot",
         {200, 50},
         {0.5f, 0},
         true,
         T::Simple,
         F::Horizontal,
         0,
         1,
         {-100, 0, 200, 50}},
        {"bar from the left",
         {100, 100},
         {0.5f, 0.5f},
         false,
         T::Filled,
         F::Horizontal,
         Image::kLeft,
         0.25f,
         {-100, -50, 50, 100}},
        {"bar from the right",
         {100, 100},
         {0.5f, 0.5f},
         false,
         T::Filled,
         F::Horizontal,
         Image::kRight,
         0.25f,
         {50, -50, 50, 100}},
        {"column from the top",
         {100, 100},
         {0.5f, 0.5f},
         false,
         T::Filled,
         F::Vertical,
         Image::kTop,
         0.5f,
         {-100, 0, 200, 50}},
        {"column from the bottom of a kept shape",
         {100, 100},
         {0.5f, 0.5f},
         true,
         T::Filled,
         F::Vertical,
         Image::kBottom,
         0.5f,
         {-50, -50, 100, 50}},
        {"radial keeps the rectangle",
         {100, 100},
         {0.5f, 0.5f},
         false,
         T::Filled,
         F::Radial360,
         Image::kRadialTop,
         0.5f,
         {-100, -50, 200, 100}},
    };
    Canvas* canvas = MakeCanvas();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite sprite(nullptr, {0, 0, c.spriteSize.x, c.spriteSize.y});
        RectTransform* rt =
            MakeRect(c.name, canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, c.pivot);
        auto* img = rt->gameObject()->AddComponent<Image>();
        img->SetSprite(&sprite);
        img->SetPreserveAspect(c.preserveAspect);
        img->SetType(c.type);
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(c.amount);
        ExpectRect(img->FilledRect(), c.expected);
        // The image stays under the canvas after this round while the sprite ends with it, so the
        // pointer must be cleared.
        img->SetSprite(nullptr);
    }
}

// Angles are degrees anticlockwise from the right, so top is 90 and left is 180. The sweep is
// amount x 360, negative when clockwise.
TEST_F(Images, RadialSweepAndNativeSize) {
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage("Gauge", canvas->gameObject(), 0, 0, 10, 10);
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(Image::FillMethod::Radial360);
    img->SetFillOrigin(Image::kRadialTop);
    img->SetFillAmount(0.5f);
    EXPECT_FLOAT_EQ(img->RadialStartAngle(), 90);
    EXPECT_FLOAT_EQ(img->RadialSweep(), -180);  // clockwise
    img->SetFillClockwise(false);
    img->SetFillOrigin(Image::kRadialLeft);
    // An amount above 1 is held at 1, so the sweep below is 360 and not 540.
    img->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);
    EXPECT_FLOAT_EQ(img->RadialStartAngle(), 180);
    EXPECT_FLOAT_EQ(img->RadialSweep(), 360);

    Sprite sprite(nullptr, {0, 0, 64, 48});
    img->SetSprite(&sprite);
    img->SetNativeSize();
    ExpectNear(img->rectTransform()->rect().size(), {64, 48});
    img->SetSprite(nullptr);
}

}  // namespace
}  // namespace uitest
