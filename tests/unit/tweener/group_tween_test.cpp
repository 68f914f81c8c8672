/*
 * Tests a group that starts the tweens below it together and counts down its own lifetime,
 * independent of whether those tweens have finished. A test plays the group, steps frames of a
 * quarter second, and looks at the callback count and at whether the window is still on. With the
 * tweens built here the lifetime is 1.5 s, so the countdown takes six frames and the end is
 * handled on the seventh.
 */
#include <vector>

#include "engine/time/Time.h"
#include "game/Tweener/GroupTween.h"
#include "tweener_fixture.h"

namespace tweentest {
namespace {

// A group on "Window" with two tweens below it: "Pop" (duration 0.5, no delay) and, on an
// inactive child, "Slide" (duration 1, delay 0.5), the longer one.
class GroupTweenTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        Build();
    }
    // Kept apart from SetUp so that a test can rebuild the tree after a world reset, which leaves
    // the old pointers dangling.
    void Build() {
        window = GameObject::Create("Window");
        group = window->AddComponent<GroupTween>();
        pop = MakeProbe("Pop", window);
        pop->_duration = 0.5f;
        slide = MakeProbe("Slide", window);
        slide->_delay = 0.5f;
        slide->gameObject()->SetActive(false);
    }
    GameObject* window = nullptr;
    GroupTween* group = nullptr;
    Tweener::TweenScale* pop = nullptr;
    Tweener::TweenScale* slide = nullptr;
};

TEST_F(GroupTweenTest, LifeTimeIsRaisedToTheLongestTweenIncludingInactiveOnes) {
    struct Case {
        float preset, expected;
    };
    // A preset of 2 is longer than any tween and stays. A preset of 0 rises to 1.5, the delay of
    // 0.5 plus the duration of 1. The tree is rebuilt each time because Play writes the raised
    // value back into the group.
    for (Case c : {Case{2, 2}, Case{0, 1.5f}}) {
        World::Reset();
        Build();
        group->lifeTime = c.preset;
        group->Play();
        EXPECT_FLOAT_EQ(group->lifeTime, c.expected) << "preset " << c.preset;
        EXPECT_EQ(group->_tweenerArray.size(), 2u);
    }
}

TEST_F(GroupTweenTest, PlayWithEndActiveFalseRunsTheCallbackThenDeactivatesInTheSameFrame) {
    window->SetActive(false);
    int calls = 0;
    bool activeInCallback = false;
    // The window is off at this point, and Play switches it on itself.
    group->Play(
        [&] {
            ++calls;
            activeInCallback = window->activeSelf();
        },
        false);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FLOAT_EQ(Progress(pop), 0);  // the tweens started with the group
    EXPECT_TRUE(pop->isPlay());

    Frames(6);  // 1.5 s counted down
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(window->activeSelf());
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(activeInCallback);
    EXPECT_FALSE(window->activeSelf());

    // The flag stays: switched on by other code, the group switches itself off again.
    window->SetActive(true);
    Frame();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(calls, 1);
}

// The group does not wait for its tweens: its callback runs once on the seventh frame while "Pop"
// goes on playing.
TEST_F(GroupTweenTest, PlayKeepsTheObjectOnWhenAskedAndEndsEvenIfATweenIsEndless) {
    pop->_isInfinity = true;
    int calls = 0;
    group->Play([&] { ++calls; });
    Frames(7);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_TRUE(pop->isPlay());
    Frames(10);
    EXPECT_EQ(calls, 1);
}

// Unlike Play, this does not switch the window on. The tweens start at progress 1 and head for 0.
TEST_F(GroupTweenTest, PlayBackRunsTheTweensBackwardAndLeavesTheObjectAlone) {
    window->SetActive(false);
    group->PlayBack();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(pop->isBackwards());
    EXPECT_FLOAT_EQ(Progress(pop), 1);
    EXPECT_TRUE(slide->isBackwards());
}

TEST_F(GroupTweenTest, IgnoreTimeCountsDownWhileTheGameIsPaused) {
    GameObject* other = GameObject::Create("Other");
    auto* paused = other->AddComponent<GroupTween>();
    group->_isIgnoreTime = true;
    int calls = 0, pausedCalls = 0;
    group->Play([&] { ++calls; });
    // This group has no tweens to raise its lifetime, so it is set by hand to match the other one.
    // It serves as the comparison that obeys the time scale.
    paused->lifeTime = 1.5f;
    paused->Play([&] { ++pausedCalls; });
    Time::SetTimeScale(0);
    // Twelve frames are 3 s of real time, twice the lifetime, so a group that ignored the pause
    // would have ended.
    Frames(12);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pausedCalls, 0);
}

}  // namespace
}  // namespace tweentest
