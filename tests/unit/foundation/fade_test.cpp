/*
 * Checks the full-screen black fade: where it sits, how long it takes to clear, when its finishing
 * action runs and whether it blocks touches. A button panel lies under the fade, so a hit test at
 * the screen centre names whichever of the two takes the touch. Time moves in frames of 1/60 s,
 * and the frame counts are chosen to fall just before and just after the moments of interest.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Fade.h"

using namespace engine;

namespace {

constexpr Vector2 kScreenCentre{540, 960};

// A 1080 x 1920 canvas holding a full-screen button panel, so a hit test tells whether the fade
// swallows a touch or lets it through to the panel.
class BlackFade : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Platform::SetScreenSize(1080, 1920);
        GameObject* c = GameObject::Create("Canvas");
        c->SetTransformType<RectTransform>();
        canvas = c->AddComponent<Canvas>();
        GameObject* panel = GameObject::Create("Panel", c);
        auto* rt = panel->SetTransformType<RectTransform>();
        // Anchors on opposite corners with no extra size stretch the panel over the canvas.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        panel->AddComponent<Image>();
        // Fetched after the panel exists, so the fade becomes the second child and lies above it.
        fade = Fade::Instance();
    }
    void TearDown() override { World::Reset(); }

    static void Frame() { FrameLoop::Step(1.0 / 60); }
    float alpha() const { return fade->image()->color().a; }
    GameObject* Touched() const { return EventSystem::Raycast(kScreenCentre); }

    Canvas* canvas = nullptr;
    Fade* fade = nullptr;
};

TEST_F(BlackFade, SitsOnTopOfTheCanvasAndCoversIt) {
    GameObject* obj = fade->gameObject();
    ASSERT_EQ(obj->parent(), canvas->gameObject());
    EXPECT_EQ(obj->GetSiblingIndex(), 1u);
    // Before the first fade the image is clear white; the fades themselves use black.
    EXPECT_EQ(fade->image()->color(), Color(1, 1, 1, 0));
    Frame();
    auto* rt = static_cast<RectTransform*>(obj->transform());
    EXPECT_EQ(rt->rect().size(), Vector2(1080, 1920));
    EXPECT_EQ(Touched()->name(), "Panel") << "a clear fade lets touches through";
}

TEST_F(BlackFade, OffFadeClearsInPointSevenSecondsThenLetsTouchesThrough) {
    fade->OffFade(nullptr);
    // 40 frames are 0.667 s, just under 0.7, so some black must remain and touches must still be
    // blocked.
    for (int i = 0; i < 40; ++i) Frame();  // two thirds of a second
    EXPECT_GT(alpha(), 0.0f);
    EXPECT_EQ(Touched(), fade->gameObject());

    // 43 frames in total.
    for (int i = 0; i < 3; ++i) Frame();  // 0.72 s: fully clear
    EXPECT_EQ(fade->image()->color(), Color(0, 0, 0, 0));
    for (int i = 0; i < 2; ++i) Frame();  // the end step, then the touch switch
    EXPECT_FALSE(fade->image()->raycastTarget());
    EXPECT_FALSE(fade->enabled()) << "no per-frame work once done";
    EXPECT_EQ(Touched()->name(), "Panel");
}

TEST_F(BlackFade, OnFadeRunsItsActionOnceAfterFullBlackAndKeepsBlocking) {
    int runs = 0;
    fade->OnFade([&] { ++runs; });
    // Holds at most one value: the alpha just before the frame in which the action ran. Empty
    // means it has not run.
    std::vector<float> alphaBeforeRun;
    // Two seconds, long past the fade, so a second run of the action would be counted.
    for (int i = 0; i < 120; ++i) {
        const float before = alpha();
        Frame();
        if (runs == 1 && alphaBeforeRun.empty()) alphaBeforeRun.push_back(before);
        // The image must be black from the first frame on, although it started out white.
        EXPECT_EQ(fade->image()->color().r, 0.0f);
    }
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(alphaBeforeRun.size(), 1u);
    EXPECT_EQ(alphaBeforeRun[0], 1.0f) << "the action runs only after a fully black frame";
    // Unlike OffFade, a finished OnFade keeps taking touches, so nothing under the black screen
    // can be pressed.
    EXPECT_TRUE(fade->image()->raycastTarget());
    EXPECT_FALSE(fade->enabled());
    EXPECT_EQ(Touched(), fade->gameObject());
}

TEST_F(BlackFade, ComesBackOnTopWhenAFadeStarts) {
    // Created after the fade, so it covers the fade until OnFade moves the fade to the last place,
    // index 2.
    GameObject* popUp = GameObject::Create("PopUp", canvas->gameObject());
    popUp->SetTransformType<RectTransform>();
    ASSERT_EQ(canvas->gameObject()->GetChild(2), popUp);
    fade->OnFade(nullptr);
    EXPECT_EQ(fade->gameObject()->GetSiblingIndex(), 2u);
}

}  // namespace
