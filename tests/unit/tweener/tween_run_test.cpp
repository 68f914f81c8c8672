#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "tweener_fixture.h"

namespace tweentest {
namespace {

using Tweener::Tween;

struct RunCase {
    std::string name;
    Tween::TweenType type;
    float delay;
    bool backward;  // started by PlayBack
    bool infinity;
    // values[0] right after the call, values[i] after frame i
    std::vector<float> values;
    int endActionFrame;  // -1: never
};

class TweenRun : public TweenTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(TweenRun, FollowsTheFrameSequence) {
    const RunCase& c = GetParam();
    Tween* tw = MakeProbe();
    tw->_curTweenType = c.type;
    tw->_delay = c.delay;
    tw->_isInfinity = c.infinity;
    tw->transform()->SetLocalScale({9, 9, 9});  // so that the call's own write shows
    int ends = 0;
    auto end = [&] { ++ends; };
    if (c.backward)
        tw->PlayBack(end);
    else
        tw->Play(end);
    EXPECT_FLOAT_EQ(Progress(tw), c.values[0]);

    const int frames = static_cast<int>(c.values.size()) + 20;
    for (int f = 1; f <= frames; ++f) {
        Frame();
        if (f < static_cast<int>(c.values.size())) {
            EXPECT_NEAR(Progress(tw), c.values[f], 1e-5f) << "frame " << f;
        }
        const int expectedEnds = c.endActionFrame >= 0 && f >= c.endActionFrame ? 1 : 0;
        ASSERT_EQ(ends, expectedEnds) << "frame " << f;
        if (c.endActionFrame >= 0 && f == c.endActionFrame - 1) {
            // The run is over but the update stays on for the end action.
            EXPECT_FALSE(tw->isPlay());
            EXPECT_TRUE(tw->enabled());
        }
    }
    EXPECT_EQ(tw->enabled(), c.endActionFrame < 0);
}

const float kWait = 0;  // readability in the tables below: a delay frame holds the from value

INSTANTIATE_TEST_SUITE_P(
    Runs, TweenRun,
    ::testing::Values(
        RunCase{
            "NormalFourSteps", Tween::TweenType::Normal, 0, false, false, {0, .25f, .5f, .75f, 1, 1, 1}, 6},
        RunCase{"DelayHoldsTwoFrames",
                Tween::TweenType::Normal,
                0.5f,
                false,
                false,
                {0, kWait, kWait, .25f, .5f, .75f, 1, 1, 1},
                8},
        RunCase{"PingPongTurnsForAFrame",
                Tween::TweenType::PingPong,
                0,
                false,
                false,
                {0, .25f, .5f, .75f, 1, 1, .75f, .5f, .25f, 0, 0, 0},
                11},
        // Backward runs have no delay and never turn at the from end.
        RunCase{"PingPongBackEndsAtZero",
                Tween::TweenType::PingPong,
                0.5f,
                true,
                false,
                {1, .75f, .5f, .25f, 0, 0, 0},
                6},
        RunCase{"EndlessPingPongRestartsWithDelay",
                Tween::TweenType::PingPong,
                0.5f,
                false,
                true,
                {0, kWait, kWait, .25f, .5f, .75f, 1, 1, .75f, .5f, .25f, 0, 0, kWait, kWait, .25f},
                -1},
        RunCase{"EndlessBackRestartsForward",
                Tween::TweenType::Normal,
                0,
                true,
                true,
                {1, .75f, .5f, .25f, 0, 0, .25f, .5f},
                -1}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenTest, StopDuringTheDelayResetsAndDropsTheEndAction) {
    auto* tw = MakeProbe();
    tw->_fromScale = {2, 2, 2};
    tw->_delay = 0.5f;
    int ends = 0;
    tw->Play([&] { ++ends; });
    Frame();
    tw->transform()->SetLocalScale({5, 5, 5});  // something else moved it meanwhile
    tw->Stop();
    EXPECT_EQ(tw->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(tw->enabled());
    Frames(10);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(tw->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, PauseKeepsTheValueAndPlayStartsOver) {
    auto* tw = MakeProbe();
    int ends = 0;
    tw->Play([&] { ++ends; });
    Frames(2);
    tw->Pause();
    EXPECT_FLOAT_EQ(Progress(tw), 0.5f);
    EXPECT_FALSE(tw->enabled());
    Frames(8);
    EXPECT_FLOAT_EQ(Progress(tw), 0.5f);
    EXPECT_EQ(ends, 0);

    tw->Play();
    EXPECT_FLOAT_EQ(Progress(tw), 0);
    Frame();
    EXPECT_FLOAT_EQ(Progress(tw), 0.25f);
}

TEST_F(TweenTest, ReplayReplacesTheEndActionAndClearEndFuncKeepsTheRun) {
    auto* tw = MakeProbe();
    int first = 0, second = 0;
    tw->Play([&] { ++first; });
    Frames(2);
    tw->Play([&] { ++second; });
    EXPECT_FLOAT_EQ(Progress(tw), 0);
    Frames(6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    tw->PlayBack([&] { ++first; });
    Frame();
    tw->ClearEndFunc();
    Frames(8);
    EXPECT_FLOAT_EQ(Progress(tw), 0);  // the run went on to its end
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(tw->enabled());
}

TEST_F(TweenTest, AnEndActionThatPlaysAgainIsCutOffRightAfter) {
    auto* tw = MakeProbe();
    int ends = 0;
    tw->Play([&] {
        ++ends;
        tw->PlayBack([&] { ++ends; });
    });
    Frames(6);
    // The action's PlayBack wrote the to end, then the update went off with its end action dropped.
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(Progress(tw), 1);
    EXPECT_TRUE(tw->isPlay());
    EXPECT_FALSE(tw->enabled());
    Frames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(Progress(tw), 1);

    // Switched back on by hand, the backward run goes on, without the dropped end action.
    tw->SetEnabled(true);
    Frames(8);
    EXPECT_FLOAT_EQ(Progress(tw), 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(TweenTest, AnEndlessTweenDropsItsEndActionAtTheFirstRestart) {
    auto* tw = MakeProbe();
    tw->_isInfinity = true;
    int ends = 0;
    tw->Play([&] { ++ends; });
    Frames(6);  // four steps, the restart, one step of the new run
    EXPECT_FLOAT_EQ(Progress(tw), 0.25f);
    tw->_isInfinity = false;  // the run now ends, but the action went with the restart
    Frames(8);
    EXPECT_FALSE(tw->enabled());
    EXPECT_EQ(ends, 0);
}

TEST_F(TweenTest, GameTimeScaleStopsOnlyTweensThatFollowIt) {
    auto* game = MakeProbe("Game");
    auto* real = MakeProbe("Real");
    real->_ignoreTimeScale = true;
    Time::SetTimeScale(0);
    game->Play();
    real->Play();
    Frames(2);
    EXPECT_FLOAT_EQ(Progress(game), 0);
    EXPECT_FLOAT_EQ(Progress(real), 0.5f);
}

TEST_F(TweenTest, AwakePlayStartsOnTheFirstFrameAndIdleTweensSwitchOff) {
    auto* awake = MakeProbe("Awake");
    awake->_isAwakePlay = true;
    auto* idle = MakeProbe("Idle");
    Frame();
    EXPECT_FLOAT_EQ(Progress(awake), 0.25f);  // played in Start, advanced in the same frame's update
    EXPECT_TRUE(awake->enabled());
    EXPECT_FLOAT_EQ(Progress(idle), 1);  // untouched
    EXPECT_FALSE(idle->enabled());
}

}  // namespace
}  // namespace tweentest
