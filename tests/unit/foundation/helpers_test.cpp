/*
 * Pins down the shared direction, angle, random, string and animation-event helpers by comparing
 * their results, and often their logged errors, with fixed expectations. Most tests walk a local
 * table of cases, and a log capture shows that good input stays silent while bad input returns a
 * fallback value and logs an error. The angle tests build on each other: a direction becomes a
 * step or an angle, and AngleToDir turns it back, so both sides must keep one convention. The last
 * test instead runs real frames on a game object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/time/FrameLoop.h"
#include "game/foundation/AnimatorFunc.h"
#include "game/foundation/DirectionUtil.h"
#include "game/foundation/GameMath.h"
#include "game/foundation/StringUtil.h"

using namespace engine;

namespace {

// World state is global, so it is reset before and after each test. The fixed seed makes the
// random draws repeat from run to run.
class Helpers : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Random::InitState(7);
    }
    void TearDown() override { World::Reset(); }
};

constexpr Direction kDirections[] = {Direction::Up, Direction::Right, Direction::Left, Direction::Down};

// Straight up comes out as 360, not 0, and so do two equal points. Left is 90, down 180 and right
// 270, so the diagonal from (1, 1) to (2, 2), between right and up, gives 315.
TEST_F(Helpers, GetAngleMeasuresCounterclockwiseFromUpInZeroToThreeSixty) {
    struct Case {
        Vector2 from, to;
        float angle;
    } cases[] = {
        {{0, 0}, {0, 5}, 360},
        {{0, 0}, {-1, 0}, 90},
        {{0, 0}, {0, -1}, 180},
        {{0, 0}, {3, 0}, 270},
        {{1, 1}, {2, 2}, 315},
        {{0, 0}, {-1, -1}, 135},
        {{4, 4}, {4, 4}, 360},
        // Either side of up: just left of it is near 0, just right of it near 360.
        {{0, 0}, {-0.001f, 1}, 0.0573f},
        {{0, 0}, {0.001f, 1}, 359.9427f},
    };
    for (auto& c : cases)
        EXPECT_NEAR(GameMath::GetAngle(c.from, c.to), c.angle, 1e-3)
            << "(" << c.to.x << ", " << c.to.y << ") from (" << c.from.x << ", " << c.from.y << ")";
}

// Each side owns its lower bound but not its upper one: 44.99 is still Up and 45 is already Left.
// Up wraps round, taking 315 to 360 as well as 0 to just under 45; 360 must be accepted because
// GetAngle returns it for straight up.
TEST_F(Helpers, AngleToDirAtEveryBoundary) {
    struct Case {
        float angle;
        Direction dir;
    } cases[] = {
        {0, Direction::Up},         {44.99f, Direction::Up},     {45, Direction::Left},
        {134.99f, Direction::Left}, {135, Direction::Down},      {224.99f, Direction::Down},
        {225, Direction::Right},    {314.99f, Direction::Right}, {315, Direction::Up},
        {360, Direction::Up},
    };
    Log::Capture log;
    for (auto& c : cases) EXPECT_EQ(DirectionUtil::AngleToDir(c.angle), c.dir) << c.angle;
    EXPECT_TRUE(log.lines().empty());

    // Nothing is wrapped into range: -0.01 gives Default rather than Up. NaN, which fails every
    // ordered comparison, must end there too. Clearing the log each time lets the check demand
    // exactly one line per value.
    for (float bad : {-1.0f, -0.01f, 360.01f, std::numeric_limits<float>::quiet_NaN()}) {
        log.Clear();
        EXPECT_EQ(DirectionUtil::AngleToDir(bad), Direction::Default) << bad;
        EXPECT_EQ(log.errors(), std::vector<std::string>{"wrong direction"});
    }
}

TEST_F(Helpers, StepsAnglesAndLettersAgreeForEachDirection) {
    struct Case {
        Direction dir;
        Vector2 step;
        const char* letter;
    } cases[] = {
        {Direction::Up, {0, 1}, "U"},
        {Direction::Left, {-1, 0}, "L"},
        {Direction::Down, {0, -1}, "D"},
        {Direction::Right, {1, 0}, "R"},
    };
    // A start point away from the origin shows that the angle depends on the difference of the
    // points, not on their positions.
    const Vector2 p{2.5f, -1.5f};
    for (auto& c : cases) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(DirectionUtil::DirToVec(c.dir), c.step);
        EXPECT_EQ(DirectionUtil::VecToDir(c.step), c.dir);
        EXPECT_EQ(DirectionUtil::StringToDirection(c.letter), c.dir);
        EXPECT_EQ(DirectionUtil::AngleToDir(GameMath::GetAngle(p, p + c.step)), c.dir);
    }
    // Default shares its step with Up, so turning a direction into a step and back does not
    // preserve Default.
    EXPECT_EQ(DirectionUtil::DirToVec(Direction::Default), Vector2(0, 1));
}

// The sign of x decides whenever x is not zero, however small it is: (0.1, -5) is Right although
// it points almost straight down. y counts only when x is 0.
TEST_F(Helpers, VecToDirPrefersHorizontalAndLogsTheZeroStep) {
    struct Case {
        Vector2 v;
        Direction dir;
    } cases[] = {
        {{1, 1}, Direction::Right},     {{-1, 1}, Direction::Left}, {{-3, -3}, Direction::Left},
        {{0.1f, -5}, Direction::Right}, {{0, -2}, Direction::Down}, {{0, 0.5f}, Direction::Up},
    };
    Log::Capture log;
    for (auto& c : cases) EXPECT_EQ(DirectionUtil::VecToDir(c.v), c.dir) << c.v.x << ", " << c.v.y;
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(DirectionUtil::VecToDir({0, 0}), Direction::Default);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Wrong Direction  :  (0.0, 0.0)"});
}

TEST_F(Helpers, StringToDirectionIsExactAndCaseSensitive) {
    for (const char* bad : {"u", "", "UP", " U", "X"}) {
        Log::Capture log;
        EXPECT_EQ(DirectionUtil::StringToDirection(bad), Direction::Default) << "'" << bad << "'";
        EXPECT_EQ(log.errors(), std::vector<std::string>{"Wrong Direction"});
    }
}

// Up needs two ranges because it spans the wrap at 360, yet each direction covers 90 whole
// degrees. With 4000 even draws over 90 values, missing one is practically impossible.
TEST_F(Helpers, DirToNearAngleDrawsWholeDegreesOverTheWholeRange) {
    struct Case {
        Direction dir;
        std::vector<std::pair<int, int>> ranges;  // inclusive
    } cases[] = {
        {Direction::Up, {{0, 44}, {315, 359}}},
        {Direction::Left, {{45, 134}}},
        {Direction::Down, {{135, 224}}},
        {Direction::Right, {{225, 314}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i) {
            const float a = DirectionUtil::DirToNearAngle(c.dir);
            ASSERT_EQ(a, std::floor(a));
            ASSERT_EQ(DirectionUtil::AngleToDir(a), c.dir) << a;
            seen.insert(static_cast<int>(a));
        }
        // Both ends of each range come up, and nothing outside them.
        size_t width = 0;
        for (auto [lo, hi] : c.ranges) {
            EXPECT_TRUE(seen.count(lo)) << lo;
            EXPECT_TRUE(seen.count(hi)) << hi;
            // Both ends count, hence the + 1: 45 to 134 gives 90.
            width += hi - lo + 1;
        }
        EXPECT_EQ(seen.size(), width);
    }
    Log::Capture log;
    EXPECT_EQ(DirectionUtil::DirToNearAngle(Direction::Default), 0.0f);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"wrong float"});
}

// The offset is distance times (-sin, cos) of the angle, which matches GetAngle. At 315 and
// distance 2 both parts are about 1.41421.
TEST_F(Helpers, DistancePointsKeepZAndFollowTheAngleConvention) {
    struct Case {
        float angle;
        Vector3 expected;
    } cases[] = {
        {0, {0, 2, 5}}, {90, {-2, 0, 5}}, {180, {0, -2, 5}}, {270, {2, 0, 5}}, {315, {1.41421f, 1.41421f, 5}},
    };
    for (auto& c : cases) {
        Vector3 p = GameMath::GetDistancePos2D({0, 0, 5}, 2, c.angle);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5) << c.angle;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5) << c.angle;
        EXPECT_EQ(p.z, 5) << c.angle;
    }

    const Vector3 origin{1, -2, 3};
    std::set<Direction> sides;
    for (int i = 0; i < 200; ++i) {
        Vector3 p = GameMath::GetRandomDistancePos2D(origin, 1.5f);
        EXPECT_NEAR((p - origin).Magnitude(), 1.5f, 1e-5);
        EXPECT_EQ(p.z, 3);
        // Measuring the angle back from the origin sorts each random point by side; finding four
        // sides shows the points spread all around it.
        sides.insert(DirectionUtil::AngleToDir(GameMath::GetAngle(origin.xy(), p.xy())));
    }
    EXPECT_EQ(sides.size(), 4u);
}

TEST_F(Helpers, GetRandomIntListIsAPermutation) {
    EXPECT_EQ(GameMath::GetRandomIntList(1), std::vector<int>{0});
    EXPECT_TRUE(GameMath::GetRandomIntList(0).empty());
    EXPECT_TRUE(GameMath::GetRandomIntList(-3).empty());
    for (int n : {2, 5, 20}) {
        std::set<std::vector<int>> orders;
        for (int i = 0; i < 30; ++i) {
            std::vector<int> list = GameMath::GetRandomIntList(n);
            // The order is stored before sorting, as afterwards all lists would be equal.
            orders.insert(list);
            std::sort(list.begin(), list.end());
            std::vector<int> all(n);
            std::iota(all.begin(), all.end(), 0);
            ASSERT_EQ(list, all) << n;
        }
        // Even for n = 2, with just two possible orders, 30 fair shuffles would all agree only
        // about once in 500 million runs.
        EXPECT_GT(orders.size(), 1u) << n;
    }
}

// Repeats are dropped by parsed value, not by text, so " 7" and "7" count once, and the order of
// first appearance stays.
TEST_F(Helpers, StringUtilSkipsTheFirstElementAndDropsRepeats) {
    struct IntCase {
        std::vector<std::string> in;
        std::vector<int> out;
    } ints[] = {
        {{"x", "3", "5", "3"}, {3, 5}},
        {{"x", "-4", " 7", "+2", "5", "-4", "7"}, {-4, 7, 2, 5}},
        {{"only"}, {}},
        {{}, {}},
    };
    Log::Capture log;
    for (auto& c : ints) EXPECT_EQ(StringUtil::StrArrToIntArr(c.in), c.out);
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(StringUtil::StrToVec("3_-2"), Vector2(3, -2));
    EXPECT_EQ(StringUtil::StrToVec("0.5_1.25"), Vector2(0.5f, 1.25f));
    EXPECT_EQ(StringUtil::StrToVec("1_2_3"), Vector2(1, 2));
    EXPECT_EQ(StringUtil::StrArrToVecArr({"label", "1_2", "-3_4"}), (std::vector<Vector2>{{1, 2}, {-3, 4}}));
    EXPECT_TRUE(log.lines().empty());

    // Authoring mistakes are logged, not fatal.
    EXPECT_EQ(StringUtil::StrArrToIntArr({"x", "a", "1", "2b"}), std::vector<int>{1});
    // "a" and "2b" account for the two errors: a number with trailing letters is rejected whole,
    // not read as 2. The skipped "x" logs nothing.
    EXPECT_EQ(log.errors().size(), 2u);
    log.Clear();
    // One bad part spoils the whole vector: "a_1" does not keep its 1.
    EXPECT_EQ(StringUtil::StrToVec("12"), Vector2());
    EXPECT_EQ(StringUtil::StrToVec("a_1"), Vector2());
    EXPECT_EQ(log.errors().size(), 2u);
}

// The clip loops every second with its event at 0.5. With frames of 1/60 s, the 40 silent frames
// end near 0.67 s, past the first event; the next two runs of 60 cross 1.5 s and 2.5 s, one call
// each.
TEST_F(Helpers, AnimatorFuncRelaysTheAnimationEventToWhatTheOwnerPluggedIn) {
    auto controller = AnimatorController::Parse(Json::parse(R"({ "states": [ { "name": "Idle",
        "clip": { "length": 1, "loop": true, "events": [ { "time": 0.5, "function": "RandomAnimator" } ] } } ] })"),
                                                "cat.controller.json");
    ASSERT_NE(controller, nullptr);
    GameObject* cat = GameObject::Create("LobbyCat");
    auto* relay = cat->AddComponent<AnimatorFunc>();
    cat->AddComponent<Animator>()->SetController(controller.get());

    // Unset, the event still has its receiver and does nothing.
    Log::Capture log;
    FrameLoop::StepFrames(40);
    EXPECT_TRUE(log.errors().empty());

    int picks = 0;
    // The callback refers to the local counter, so no frame may run with it set once this test
    // body has ended.
    relay->func = [&picks] { ++picks; };
    FrameLoop::StepFrames(60);
    EXPECT_EQ(picks, 1);
    FrameLoop::StepFrames(60);
    EXPECT_EQ(picks, 2);
    EXPECT_TRUE(log.errors().empty());
    // The controller is this test's and goes before the scene does: the animator lets go first.
    cat->GetComponent<Animator>()->SetController(nullptr);
}

}  // namespace
