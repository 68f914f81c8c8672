/*
 * Checks how anchors, pivot, anchored position and size delta turn into rectangles and
 * canvas-space corners, and how changes made by other routes feed back into them. A table covers
 * single anchor arrangements; later tests cover nesting with scale and rotation, the offset and
 * size setters, and moves or reparenting done through the transform or game object. Several values
 * are read both before and after a layout pass, since rectangles must be right as soon as a
 * property changes and must stay so once layout has run.
 */
#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/ui/EventSystem.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class RectLayout : public UITest {};

struct AnchorCase {
    const char* name;
    // size is added to the span between the anchors: with equal anchors it is the full size, while
    // across a stretched 400 a value of -20 gives 380.
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Rect rect;             // in the element's own frame
    Vector2 local;         // pivot in the parent's frame
    Vector2 lower, upper;  // canvas-space corners
};

// A 400 x 200 parent centred on a 1080 x 1920 canvas: its frame has (0, 0) at canvas (540, 960).
TEST_F(RectLayout, AnchorsAndPivotPlaceTheRectangle) {
    // Take the top edge case: the anchors span the parent's 400 width at y 100. The size is 400 -
    // 40 by 0 + 30, and the pivot lands at (0, 100 - 5) = (0, 95). With the pivot on top the
    // rectangle hangs below it, so its lower corner is (540 - 180, 960 + 95 - 30) = (360, 1025).
    const AnchorCase cases[] = {
        {"point centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {50, 40},
         {-25, -20, 50, 40},
         {10, 20},
         {525, 960},
         {575, 1000}},
        {"point lower left",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 10},
         {50, 50},
         {0, 0, 50, 50},
         {-190, -90},
         {350, 870},
         {400, 920}},
        {"point upper right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {60, 20},
         {-60, -20, 60, 20},
         {190, 90},
         {670, 1030},
         {730, 1050}},
        {"stretched with inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {-190, -95, 380, 190},
         {0, 0},
         {350, 865},
         {730, 1055}},
        {"top edge, pivot on top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -5},
         {-40, 30},
         {-180, -30, 360, 30},
         {0, 95},
         {360, 1025},
         {720, 1055}},
        {"middle half, pivot left",
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         {0, 0.5f},
         {5, 0},
         {0, 40},
         {0, -20, 200, 40},
         {-95, 0},
         {445, 940},
         {645, 980}},
    };
    Canvas* canvas = MakeCanvas();
    RectTransform* parent =
        MakeRect("Parent", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt =
            MakeRect(c.name, parent->gameObject(), c.anchorMin, c.anchorMax, c.pos, c.size, c.pivot);
        ExpectRect(rt->rect(), c.rect);  // before any layout pass
        Canvas::ForceUpdateCanvases();
        ExpectRect(rt->rect(), c.rect);
        ExpectNear({rt->localPosition().x, rt->localPosition().y}, c.local);
        auto corners = rt->GetWorldCorners();
        ExpectNear(corners[0], c.lower);
        ExpectNear(corners[2], c.upper);
        // The world position is that of the pivot, not of the rectangle's centre.
        ExpectNear({rt->position().x, rt->position().y}, Vector2{540, 960} + c.local);
    }
}

TEST_F(RectLayout, NestedStretchFollowsTheCanvasAndParentTransforms) {
    Canvas* canvas = MakeCanvas();
    // A panel 20 units in from every canvas edge, and a badge in its upper right corner.
    RectTransform* panel = MakeRect("Panel", canvas->gameObject(), {0, 0}, {1, 1}, {0, 0}, {-40, -40});
    RectTransform* badge = MakeRect("Badge", panel->gameObject(), {1, 1}, {1, 1}, {-5, -5}, {30, 30}, {1, 1});
    Canvas::ForceUpdateCanvases();
    auto c = badge->GetWorldCorners();
    // The panel's upper right corner is (1060, 1900). The badge's pivot is its own upper right
    // corner, 5 in from there at (1055, 1895), and its 30 x 30 extends down and left.
    ExpectNear(c[0], {1025, 1865});
    ExpectNear(c[2], {1055, 1895});

    // Scale and rotation act about the parent's pivot: turned a quarter anticlockwise and doubled.
    RectTransform* spinner =
        MakeRect("Spinner", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    spinner->SetLocalScale({2, 2, 1});
    spinner->SetLocalEulerAngles({0, 0, 90});
    RectTransform* arm =
        MakeRect("Arm", spinner->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {20, 10});
    arm->gameObject()->AddComponent<Image>();
    Canvas::ForceUpdateCanvases();
    c = arm->GetWorldCorners();
    // Corners run lower left, upper left, upper right, lower right in the arm's own frame and keep
    // those places when turned, so corner 0 is now at the lower right on screen. The offset of 100
    // to the right becomes 200 up, and 20 x 10 becomes 20 wide by 40 tall around (540, 1160).
    ExpectNear(c[0], {550, 1140});
    ExpectNear(c[1], {530, 1140});
    ExpectNear(c[2], {530, 1180});
    ExpectNear(c[3], {550, 1180});
    ExpectNear({arm->position().x, arm->position().y}, {540, 1160});
    // This point is 15 above the arm's centre: inside the turned shape, but outside a 40 x 20 box
    // lying flat there, so the hit test has to take the rotation into account.
    EXPECT_EQ(EventSystem::Raycast({545, 1175}), arm->gameObject());
    EXPECT_EQ(EventSystem::Raycast({545, 1135}), nullptr);  // inside the arm as it would lie unturned
}

TEST_F(RectLayout, EdgeOffsetsAndSizeSetters) {
    Canvas* canvas = MakeCanvas();
    RectTransform* parent =
        MakeRect("Parent", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* rt = MakeRect("Fill", parent->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    Canvas::ForceUpdateCanvases();
    auto c = rt->GetWorldCorners();
    // Each offset runs from an anchor to the matching corner: -200 + 10 = -190 across and -100 +
    // 20 = -80 up from the parent's centre.
    ExpectNear(c[0], {540 - 190, 960 - 80});
    ExpectNear(c[2], {540 + 170, 960 + 60});
    ExpectNear(rt->offsetMin(), {10, 20});
    ExpectNear(rt->offsetMax(), {-30, -40});

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_FLOAT_EQ(rt->rect().width, 100);
    EXPECT_FLOAT_EQ(rt->rect().height, 50);
    // The anchors still span 400, so a width of 100 is stored as 100 - 400.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, -300);
}

TEST_F(RectLayout, MovesThroughTransformBecomeAnchoredPositions) {
    Canvas* canvas = MakeCanvas();
    RectTransform* parent =
        MakeRect("Parent", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* rt = MakeRect("Item", parent->gameObject(), {0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0});
    Canvas::ForceUpdateCanvases();
    rt->SetLocalPosition({-150, -50, 0});  // 50 in from the lower left anchor
    ExpectNear(rt->anchoredPosition(), {50, 50});
    Frame();
    // A layout pass must keep the move, not put the item back at its former anchored position.
    ExpectNear(rt->anchoredPosition(), {50, 50});
    ExpectNear({rt->localPosition().x, rt->localPosition().y}, {-150, -50});

    // It now follows its anchor when the parent grows; the cached rectangles notice at once.
    parent->SetSizeDelta({600, 200});
    // The parent's left edge is now 300 from its centre, and the item keeps its 50 from there,
    // before any frame has run.
    EXPECT_FLOAT_EQ(rt->GetWorldCorners()[0].x, 540 - 300 + 50);
    Frame();
    ExpectNear({rt->localPosition().x, rt->localPosition().y}, {-250, -50});

    // Moving it under another parent (no interface setter involved) is noticed too.
    RectTransform* stretched = MakeRect("Stretched", canvas->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    RectTransform* child = MakeRect("Child", parent->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(child->rect().width, 600);
    child->gameObject()->SetParent(stretched->gameObject(), false);
    // The stretched anchors now span the 1080 wide canvas, and the width is read with no layout
    // pass after the change of parent.
    EXPECT_FLOAT_EQ(child->rect().width, 1080);
}

}  // namespace
}  // namespace uitest
