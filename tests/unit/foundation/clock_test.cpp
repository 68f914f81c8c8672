#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "game/foundation/GameTime.h"

using namespace engine;

namespace {

// A per-frame countdown as the logo, title and gacha scenes run one.
class Stopwatch : public Behaviour {
public:
    float tic = 0;
    float cur = 0;
    std::vector<bool> results;
    std::vector<float> curs;

protected:
    void Update() override {
        results.push_back(GameTime::TimeCount(cur, tic));
        curs.push_back(cur);
    }
};

// Reads the clock twice per frame.
class Reader : public Behaviour {
public:
    float first = -1, second = -1;

protected:
    void Update() override {
        first = GameTime::deltaTime();
        second = GameTime::deltaTime();
    }
};

class Clock : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

TEST_F(Clock, TimeCountReportsOneCallAfterReachingTheTicAndDropsTheOvershoot) {
    struct Case {
        float tic;
        double frame;
        std::vector<bool> results;
        std::vector<float> curs;
    } cases[] = {
        {1.0f, 0.4, {false, false, false, true, false}, {0.4f, 0.8f, 1.2f, 0.0f, 0.4f}},
        // Reaching the tic exactly counts.
        {0.5f, 0.25, {false, false, true, false}, {0.25f, 0.5f, 0.0f, 0.25f}},
        {0.0f, 1.0 / 60, {true, true, true}, {0.0f, 0.0f, 0.0f}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.tic);
        World::Reset();
        auto* watch = GameObject::Create("watch")->AddComponent<Stopwatch>();
        watch->tic = c.tic;
        for (size_t i = 0; i < c.results.size(); ++i) FrameLoop::Step(c.frame);
        EXPECT_EQ(watch->results, c.results);
        ASSERT_EQ(watch->curs.size(), c.curs.size());
        for (size_t i = 0; i < c.curs.size(); ++i) EXPECT_NEAR(watch->curs[i], c.curs[i], 1e-5) << i;
    }
}

TEST_F(Clock, SlowedTimeRunsOnRealTimeAndEachReadingConsumesIt) {
    constexpr float kFrame = 1.0f / 60;
    auto* reader = GameObject::Create("reader")->AddComponent<Reader>();
    FrameLoop::StepFrames(10);
    EXPECT_FLOAT_EQ(reader->first, kFrame);
    EXPECT_FLOAT_EQ(reader->second, kFrame);

    // Fast time is still the engine's frame time.
    GameTime::SetTimeScale(2);
    FrameLoop::StepFrames(1);
    EXPECT_FLOAT_EQ(reader->first, 2 * kFrame);
    EXPECT_FLOAT_EQ(reader->second, 2 * kFrame);

    // Slowed: the engine's frame halves, the clock's does not; the stamp taken by SetTimeScale
    // keeps the first slow reading to one frame.
    GameTime::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    FrameLoop::StepFrames(1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), kFrame / 2);
    EXPECT_NEAR(reader->first, kFrame, 1e-5);
    EXPECT_FLOAT_EQ(reader->second, 0.0f);
    FrameLoop::StepFrames(1);
    EXPECT_NEAR(reader->first, kFrame, 1e-5);

    // Paused: the clock still runs.
    GameTime::SetTimeScale(0);
    FrameLoop::StepFrames(3);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(reader->first, kFrame, 1e-5);
    EXPECT_FLOAT_EQ(reader->second, 0.0f);
}

}  // namespace
