/*
 * Checks on which frame coroutines and delayed calls run, and how stopping, deactivating or
 * destroying their host ends them. Routines write "what@frame" marks to a log or count their
 * passes, and StepTo advances the loop to a given frame, so the tests can compare exact numbers. A
 * routine runs inside StartRoutine up to its first wait and is resumed by later frames. The logs
 * and counters it points to belong to the test and must outlive the steps that resume it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset also starts the frame count over, which the exact frame numbers in the tests
        // rely on.
        World::Reset();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override { World::Reset(); }

    // Steps until the frame count reaches n (frames are numbered from 1).
    static void StepTo(int frame) {
        while (Time::frameCount() < frame) FrameLoop::Step(1.0 / 60);
    }

    Host* host = nullptr;
    std::vector<std::string> log;
    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

Routine Timeline(Routines* t, std::vector<std::string>* log) {
    // The parameters and this lambda live in the coroutine frame, so the capture by reference
    // stays valid across the waits.
    auto mark = [&](const char* w) {
        log->push_back(std::string(w) + "@" + std::to_string(Time::frameCount()));
    };
    mark("begin");
    co_await Wait::NextFrame();
    mark("next");
    co_await Wait::Seconds(1.0f);
    mark("1s");
    co_await Wait::Seconds(0.0f);
    mark("0s");
    (void)t;
}

TEST_F(Routines, WaitsResumeOnTheExpectedFrames) {
    FrameLoop::Step(1.0 / 60);  // frame 1
    host->StartRoutine(Timeline(this, &log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin@1"}));  // runs at once up to its first wait
    StepTo(70);
    // A second of 1/60 frames is exactly 60 frames later, despite the rounding of summed frame times;
    // a zero wait still yields one frame.
    EXPECT_EQ(log, (std::vector<std::string>{"begin@1", "next@2", "1s@62", "0s@63"}));
}

// Its one wait runs on scaled time, so it stands still while the time scale is 0.
Routine WaitScaledAndReal(std::vector<std::string>* log) {
    co_await Wait::Seconds(0.5f);
    log->push_back("scaled@" + std::to_string(Time::frameCount()));
}
Routine WaitReal(std::vector<std::string>* log) {
    co_await Wait::RealSeconds(0.5f);
    log->push_back("real@" + std::to_string(Time::frameCount()));
}

TEST_F(Routines, ScaledWaitsStopWithTimeScaleRealWaitsDoNot) {
    host->StartRoutine(WaitScaledAndReal(&log));
    host->StartRoutine(WaitReal(&log));
    Time::SetTimeScale(0);
    StepTo(60);
    EXPECT_EQ(log, (std::vector<std::string>{"real@30"}));
    Time::SetTimeScale(1);
    StepTo(100);
    // Half a second is 30 frames. The real wait ends at frame 30; the scaled one gains nothing
    // during the 60 stopped frames and then needs its full 30, which gives 90.
    EXPECT_EQ(log, (std::vector<std::string>{"real@30", "scaled@90"}));
}

Routine Child(std::vector<std::string>* log, int frames) {
    for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
    log->push_back("child@" + std::to_string(Time::frameCount()));
}
Routine Parent(std::vector<std::string>* log) {
    co_await Child(log, 0);  // finishes at once: no frame lost
    log->push_back("after0@" + std::to_string(Time::frameCount()));
    // The parent goes on in the same frame in which the child ends, here frame 4.
    co_await Child(log, 3);
    log->push_back("after3@" + std::to_string(Time::frameCount()));
    int n = 0;
    // The condition is tested at once and then once a frame: frames 4, 5, 6 and 7 bring n to 4, so
    // the wait ends on frame 7. The counter lives in the coroutine frame and survives the waits.
    co_await Wait::Until([&n] { return ++n >= 4; });
    log->push_back("until@" + std::to_string(Time::frameCount()));
}

TEST_F(Routines, NestedRoutinesAndConditions) {
    FrameLoop::Step(1.0 / 60);
    host->StartRoutine(Parent(&log));
    StepTo(20);
    EXPECT_EQ(log, (std::vector<std::string>{"child@1", "after0@1", "child@4", "after3@4", "until@7"}));
}

// Has no end of its own, so it runs until something stops it.
Routine Forever(int* ticks) {
    while (true) {
        ++*ticks;
        co_await Wait::NextFrame();
    }
}

TEST_F(Routines, StopByHandleDeactivationAndDestruction) {
    int a = 0, b = 0, c = 0;
    RoutineHandle ha = host->StartRoutine(Forever(&a));
    host->StartRoutine(Forever(&b));
    StepTo(3);
    host->StopRoutine(ha);
    EXPECT_TRUE(ha.done());
    StepTo(5);
    EXPECT_EQ(a, 4);  // once at the start, then once in each of frames 1 to 3
    EXPECT_EQ(b, 6);

    host->gameObject()->SetActive(false);  // stops every routine of the object
    host->gameObject()->SetActive(true);
    StepTo(8);
    // Still the start plus frames 1 to 5: switching the object back on does not revive its
    // routines.
    EXPECT_EQ(b, 6);

    host->StartRoutine(Forever(&c));
    Destroy(host->gameObject());
    StepTo(12);
    // Just the run inside StartRoutine counted; after Destroy the routine is not resumed again.
    EXPECT_EQ(c, 1);
    EXPECT_EQ(RoutineScheduler::activeCount(), 0u);
}

TEST_F(Routines, StartOnInactiveObjectFails) {
    int a = 0;
    host->gameObject()->SetActive(false);
    RoutineHandle h = host->StartRoutine(Forever(&a));
    // On an inactive host not even the part before the first wait runs.
    EXPECT_FALSE(h.started());
    EXPECT_EQ(a, 0);
}

Routine SelfStopping(Host* host, RoutineHandle* self, int* after) {
    // This wait lets StartRoutine return and the caller store the handle; without it, *self would
    // still be empty at the stop below. The handle is passed by pointer for the same reason.
    co_await Wait::NextFrame();
    host->StopRoutine(*self);
    ++*after;  // runs on to its next suspension, then is gone
    co_await Wait::NextFrame();
    ++*after;
}

TEST_F(Routines, RoutineStoppingItself) {
    int after = 0;
    RoutineHandle h;
    h = host->StartRoutine(SelfStopping(host, &h, &after));
    StepTo(5);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(h.done());
}

TEST_F(Routines, DelayedCallsFireOnTheirFrameAndAreOwned) {
    std::vector<std::string> calls;
    FrameLoop::Step(1.0 / 60);  // frame 1
    host->Invoke([&] { Mark("once"); }, 0.5f, "once");
    host->InvokeRepeating([&] { Mark("rep"); }, 0.25f, 0.25f, "rep");
    EXPECT_TRUE(host->IsInvoking("once"));
    StepTo(31);
    // From frame 1, 0.25 s is 15 frames and 0.5 s is 30, giving 16 and 31 for the repeating call
    // and 31 for the single one. On the shared frame the repeating call comes first, although it
    // was added second.
    EXPECT_EQ(log, (std::vector<std::string>{"rep@16", "rep@31", "once@31"}));
    EXPECT_FALSE(host->IsInvoking("once"));
    host->CancelInvoke("rep");
    // Without a name this asks about any pending call of the host.
    EXPECT_FALSE(host->IsInvoking());
    StepTo(60);
    EXPECT_EQ(log.size(), 3u);

    host->Invoke([&] { Mark("zero"); }, 0);  // due at once: runs in this frame's pass
    host->Invoke([&] { Mark("gone"); }, 0.1f);
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    StepTo(80);
    EXPECT_EQ(log.size(), 3u);  // both dropped by the deactivation
    host->Invoke([&] { Mark("zero"); }, 0);
    FrameLoop::Step(1.0 / 60);
    // A zero delay does not run inside Invoke; it fires in the next step, from frame 80 to 81.
    EXPECT_EQ(log.back(), "zero@81");
}

}  // namespace
