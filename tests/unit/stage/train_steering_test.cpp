/*
 * Checks how a player's swipes and pad presses reach the train, and that the shipped prefabs hold
 * the parts the train code looks up. DragControl and ControllPad both end in the same place, the
 * grid step in the train's inputCoord, so the tests read that value and call no tic. The pad's
 * on/off and position setting passes through ControlObject into the user info. The last fixture
 * works without a stage: it loads the real resources, instantiates them and looks for named
 * children, animation states and logged errors.
 */
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Tweener/TweenPosition.h"
#include "game/Tweener/TweenScale.h"
#include "game/stage/ControlObject.h"
#include "game/stage/ControllPad.h"
#include "game/stage/DragControl.h"
#include "train_fixture.h"

using engine::Vector2;

namespace {

class TrainSteering : public TrainFixture {
protected:
    // The input the train holds, reset to "none" so that an ignored swipe shows.
    void ClearInput() { cats->inputCoord = {0, 0}; }
};

TEST_F(TrainSteering, SwipeThresholdAndAngleBands) {
    // Sine gives x and cosine gives y, so 0 degrees is up and 90 is right. polar(44, 200) is about
    // {139, 144}, just on the upward side of the diagonal.
    auto polar = [](float degrees, float length) {
        // Clockwise from screen-up, as the control measures it.
        return Vector2{length * std::sin(degrees * 3.14159265358979f / 180),
                       length * std::cos(degrees * 3.14159265358979f / 180)};
    };
    // A swipe must be longer than 40 pixels. Right and left own both ends of their bands, 45 to
    // 135 degrees on either side; up and down get what lies strictly between. The rows on the
    // exact diagonals use equal whole numbers, because rounding in sine and cosine could push them
    // over the edge.
    struct Case {
        const char* name;
        Vector2 swipe;
        Vector2 expected;  // grid step handed to the train; zero for none
    } cases[] = {
        {"a tap", {0, 0}, {0, 0}},
        {"40 pixels is still a tap", {40, 0}, {0, 0}},
        {"41 pixels right", {41, 0}, {1, 0}},
        {"straight up", {0, 300}, {0, 1}},
        {"44 degrees is up", polar(44, 200), {0, 1}},
        {"45 degrees belongs to right", {100, 100}, {1, 0}},
        {"-45 degrees belongs to left", {-100, 100}, {-1, 0}},
        {"135 degrees belongs to right", {100, -100}, {1, 0}},
        {"-135 degrees belongs to left", {-100, -100}, {-1, 0}},
        {"135.1 degrees is down", polar(135.1f, 200), {0, -1}},
        {"straight down", {0, -300}, {0, -1}},
    };
    auto* drag = engine::GameObject::Create("Drag")->AddComponent<DragControl>();
    const Vector2 from{540, 900};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearInput();
        // A frame runs after the press and another after the release, so the control first sees
        // the pointer go down at one point and then come up at another.
        engine::Input::SetPointer(true, from);
        engine::FrameLoop::StepFrames(1);
        engine::Input::SetPointer(false, from + c.swipe);
        engine::FrameLoop::StepFrames(1);
        EXPECT_NEAR(cats->inputCoord.x, c.expected.x, 1e-6);
        EXPECT_NEAR(cats->inputCoord.y, c.expected.y, 1e-6);
    }
    // These two checks read what the control still holds from the last row, the straight-down
    // swipe; reordering the table would change the angle.
    EXPECT_NEAR(drag->angle, 180.0f, 1e-3);
    EXPECT_EQ(drag->startPos, (engine::Vector3{from.x, from.y, 0}));
}

TEST_F(TrainSteering, SwipeStartingOnTheInterfaceIsLeftToIt) {
    engine::Platform::SetScreenSize(1080, 1920);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->SetTransformType<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* panel = engine::GameObject::Create("Panel", canvas);
    auto* rect = panel->SetTransformType<engine::RectTransform>();
    // Zero anchors, pivot and position put the 500 by 500 panel into the lower left corner. The
    // press at {100, 100} therefore lands on it and the one at {700, 700} misses it.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({500, 500});
    rect->SetAnchoredPosition({0, 0});
    panel->AddComponent<engine::Image>();
    engine::GameObject::Create("Drag")->AddComponent<DragControl>();
    engine::FrameLoop::StepFrames(1);

    const struct {
        Vector2 from;
        Vector2 expected;
    } cases[] = {{{100, 100}, {0, 0}}, {{700, 700}, {1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.x);
        ClearInput();
        engine::Input::SetPointer(true, c.from);
        engine::FrameLoop::StepFrames(1);
        engine::Input::SetPointer(false, c.from + Vector2{300, 0});
        engine::FrameLoop::StepFrames(1);
        EXPECT_EQ(cats->inputCoord, c.expected);
    }
}

TEST_F(TrainSteering, PadPlacementAndHighlight) {
    auto button = [](const char* name, engine::GameObject* parent) {
        engine::GameObject* b = engine::GameObject::Create(name, parent);
        b->SetTransformType<engine::RectTransform>();
        auto* btn = b->AddComponent<engine::Button>();
        engine::GameObject* img = engine::GameObject::Create("Image", b);
        img->SetTransformType<engine::RectTransform>();
        img->AddComponent<engine::Image>();
        return btn;
    };
    for (int posNo : {1, 3}) {
        SCOPED_TRACE(posNo);
        TearDown();
        SetUp();
        engine::GameObject* panel = engine::GameObject::Create("ControllPad");
        panel->SetTransformType<engine::RectTransform>();
        engine::GameObject* location = engine::GameObject::Create("location", panel);
        auto* rect = location->SetTransformType<engine::RectTransform>();
        // These values differ from the ones Init sets for position 1, so the check for position 3
        // can tell a placement left alone from one that was overwritten.
        rect->SetAnchors({0.2f, 0.2f}, {0.2f, 0.2f});
        rect->SetAnchoredPosition({7, 7});
        auto* pad = panel->AddComponent<ControllPad>();
        pad->BtnLeft = button("Left", location);
        pad->BtnRight = button("Right", location);
        pad->BtnUp = button("Up", location);
        pad->BtnDown = button("Down", location);
        // The buttons have to be assigned first: the test neither connects their clicks nor sets
        // the pad's image fields, so it relies on the pad to do both from the buttons.
        pad->Init(posNo);
        if (posNo == 1) {
            EXPECT_EQ(rect->anchorMin(), Vector2(0.5f, 0));
            EXPECT_EQ(rect->anchorMax(), Vector2(0.5f, 0));
            EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 500));
        } else {
            EXPECT_EQ(rect->anchorMin(), Vector2(0.2f, 0.2f));
            EXPECT_EQ(rect->anchoredPosition(), Vector2(7, 7));
        }

        pad->BtnLeft->onClick().Invoke();
        EXPECT_EQ(cats->inputCoord, Vector2(-1, 0));
        pad->BtnUp->onClick().Invoke();
        EXPECT_EQ(cats->inputCoord, Vector2(0, 1));
        // The last pressed arrow stays lit.
        EXPECT_EQ(pad->imgUp->color(), pad->activeColor);
        for (auto* img : {pad->imgLeft.get(), pad->imgRight.get(), pad->imgDown.get()})
            EXPECT_EQ(img->color(), pad->deactiveColor);
    }
}

TEST_F(TrainSteering, PadOptionCyclesOffRightMiddleLeftOff) {
    engine::GameObject* obj = engine::GameObject::Create("ControlObject");
    engine::GameObject::Create("Active", obj);
    engine::GameObject::Create("DeActive", obj);
    engine::GameObject* stick = engine::GameObject::Create("Stick", obj);
    stick->AddComponent<Tweener::TweenScale>();
    auto* option = obj->AddComponent<ControlObject>();
    option->Init(false, 0);
    EXPECT_EQ(stick->transform()->localScale(), (engine::Vector3{0, 0, 0}));

    // One full cycle, starting from off at position 0. The stick moves from right through middle
    // to left; the fourth press switches off and takes the option's own number back to 2, while
    // the stored one stays 0.
    struct Step {
        bool on;
        int posNo;
        Vector2 stick;
        int stored;
    } steps[] = {
        {true, 2, {0.829f, 1.009f}, 2},
        {true, 1, {0.074f, 1.009f}, 1},
        {true, 0, {-0.738f, 1.009f}, 0},
        // Switching off keeps the stored position and the stick where it was.
        {false, 2, {-0.738f, 1.009f}, 0},
    };
    const UserInfo& user = UserInfoManager::Instance()->userInfo();
    for (const Step& s : steps) {
        SCOPED_TRACE(&s - steps);
        option->Toggling();
        EXPECT_EQ(option->isOn, s.on);
        EXPECT_EQ(option->posNo, s.posNo);
        EXPECT_EQ(user.isControlPad, s.on);
        EXPECT_EQ(user.padPositionNo, s.stored);
        EXPECT_EQ(obj->Find("Active")->activeSelf(), s.on);
        EXPECT_EQ(obj->Find("DeActive")->activeSelf(), !s.on);
        EXPECT_NEAR(stick->transform()->localPosition().x, s.stick.x, 1e-6);
        EXPECT_NEAR(stick->transform()->localPosition().y, s.stick.y, 1e-6);
        EXPECT_EQ(option->tweenScale->isBackwards(), !s.on);
    }
}

}  // namespace

namespace {

// The shipped bodies, pad and animator: what the train code looks up by name must be there.
class TrainAuthored : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
    }
    void TearDown() override { engine::World::Reset(); }
};

TEST_F(TrainAuthored, BodiesPadAndAnimatorCarryTheNamedParts) {
    // The capture has to exist before the first load, so that errors logged while loading and
    // instantiating are still there for the check at the end.
    engine::Log::Capture log;
    for (const char* path : {"Cat/InGame/Prefab/TailCat/Navi", "Cat/InGame/Prefab/TailCat/Navi42",
                             "Cat/InGame/Prefab/TailCat/Balloon3"}) {
        SCOPED_TRACE(path);
        auto* prefab = engine::Resources::Load<engine::Prefab>(path);
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* cat = engine::Instantiate(prefab);
        ASSERT_NE(cat->Find("Cat"), nullptr);
        ASSERT_NE(cat->GetComponentInChildren<Tweener::TweenPosition>(true), nullptr);
        auto* ani = cat->GetComponentInChildren<engine::Animator>(true);
        ASSERT_NE(ani, nullptr);
        EXPECT_NE(ani->gameObject()->GetComponent<Tweener::TweenScale>(), nullptr);
        // The balloon body carries no food slot on its head, so for it the lookup must come back
        // empty in all four facings; the other bodies must have the slot in each.
        const bool balloon = std::string(path).find("Balloon") != std::string::npos;
        for (const char* facing : {"Up", "Right", "Left", "Down"})
            EXPECT_EQ(
                ani->gameObject()->Find(std::string(facing) + "/Root/Body/FrontBody/Head/Food") != nullptr,
                !balloon)
                << facing;
        // States are named move first, facing second, as in JumpUpRight, which gives 9 times 4 =
        // 36 lookups per body. Index 0 is a valid state, so only a negative result counts as
        // missing.
        const engine::AnimatorController* controller = ani->controller();
        ASSERT_NE(controller, nullptr);
        for (const char* move :
             {"Idle", "Walk", "JumpUp", "JumpDown", "Jumping", "Falling", "Shocking", "HitHigh", "Angry"})
            for (const char* facing : {"Up", "Right", "Left", "Down"})
                EXPECT_GE(controller->FindState(std::string(move) + facing), 0) << move << facing;
    }
    auto* pad = engine::Resources::Load<engine::Prefab>("UI/ControllPad");
    ASSERT_NE(pad, nullptr);
    auto* controll = engine::Instantiate(pad)->GetComponent<ControllPad>();
    ASSERT_NE(controll, nullptr);
    controll->Init(0);
    for (auto* img :
         {controll->imgLeft.get(), controll->imgRight.get(), controll->imgUp.get(), controll->imgDown.get()})
        EXPECT_NE(img, nullptr);
    // The streamed text is evaluated only if the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace
