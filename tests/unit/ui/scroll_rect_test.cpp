#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

// A 400 x 400 vertical list at the screen's lower left; content starts with its top at the view's top.
class Scrolling : public UITest {
protected:
    void Build(float contentHeight) {
        Canvas* canvas = MakeCanvas();
        RectTransform* view = MakeBox("View", canvas->gameObject(), 0, 0, 400, 400);
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        content =
            MakeRect("Content", view->gameObject(), {0, 1}, {1, 1}, {0, 0}, {0, contentHeight}, {0.5f, 1});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged().AddListener([this](Vector2 p) { changes.push_back(p.y); });
        Frame();
    }
    // Presses at from and moves evenly to reach to after the given frames, still held.
    static void Drag(Vector2 from, Vector2 to, int frames) {
        Pointer(true, from);
        for (int i = 1; i <= frames; ++i)
            Pointer(true, Vector2::LerpUnclamped(from, to, float(i) / float(frames)));
    }
    float y() const { return content->anchoredPosition().y; }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<float> changes;
};

TEST_F(Scrolling, DragMovesTheContentWithTheFinger) {
    Build(1200);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    Drag({200, 100}, {200, 300}, 10);
    EXPECT_NEAR(y(), 200, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);  // 200 of the 800 hidden
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back(), 0.75f, 1e-4f);
    Pointer(false, {200, 300});

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(y(), 800, 1e-3f);
    Frames(30);
    EXPECT_NEAR(y(), 800, 1e-3f);  // setting the position also stopped the flick
}

TEST_F(Scrolling, InertiaDeceleratesToRest) {
    Build(20000);
    Drag({200, 100}, {200, 200}, 10);  // 600 units a second
    Pointer(false, {200, 200});
    EXPECT_GT(scroll->velocity().y, 0);
    float last = y(), lastStep = 1e9f;
    int moving = 0;
    for (int i = 0; i < 400; ++i) {
        Frame();
        float step = y() - last;
        last = y();
        ASSERT_GE(step, 0) << "frame " << i;
        ASSERT_LE(step, lastStep) << "frame " << i;
        lastStep = step;
        if (step > 0) ++moving;
    }
    EXPECT_GT(moving, 60);   // it glided on well after the release
    EXPECT_LT(moving, 400);  // and came to rest
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_GT(y(), 150);
}

TEST_F(Scrolling, PulledPastAnEndItSpringsBack) {
    Build(1200);
    Drag({200, 300}, {200, 100}, 10);  // pulls the top of the content 200 down from the view's top
    EXPECT_LT(y(), -50);
    EXPECT_GT(y(), -150);  // follows with resistance
    Pointer(false, {200, 100});
    float last = y();
    for (int i = 0; i < 60; ++i) {
        Frame();
        ASSERT_GE(y(), last) << "frame " << i;  // straight back, no bounce
        ASSERT_LE(y(), 0) << "frame " << i;
        last = y();
    }
    EXPECT_NEAR(y(), 0, 0.5f);

    // The far end too.
    scroll->SetVerticalNormalizedPosition(0);
    Drag({200, 100}, {200, 300}, 10);
    EXPECT_GT(y(), 850);
    Pointer(false, {200, 300});
    Frames(60);
    EXPECT_NEAR(y(), 800, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3f);
}

TEST_F(Scrolling, ClampedContentNeverLeavesItsLimits) {
    Build(1200);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({200, 300}, {200, 100}, 10);
    EXPECT_NEAR(y(), 0, 1e-3f);
    Pointer(false, {200, 100});
    Drag({200, 100}, {200, 1500}, 10);
    EXPECT_NEAR(y(), 800, 1e-3f);
}

}  // namespace
}  // namespace uitest
