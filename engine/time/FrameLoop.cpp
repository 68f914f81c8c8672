/*
 * Advances the engine by one frame in a fixed order and runs the hooks of each phase at their
 * points. Hooks sit in one sorted list that Run walks for the phase at hand. They outlive a world
 * reset, which here only resets Time.
 */
#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct Hook {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
};

struct State {
    std::vector<Hook> hooks;  // sorted by phase, order, id
    int nextId = 1;
    bool resetHooked = false;
};

State& S() {
    // Never destroyed: objects torn down at exit still reach it.
    static State& s = *new State;
    if (!s.resetHooked) {
        s.resetHooked = true;
        World::AddResetHook([] { Time::Reset(); });
    }
    return s;
}

void Run(FramePhase phase) {
    auto& hooks = S().hooks;
    // Indexing copes with a list that grows during a hook, where an iterator would dangle.
    for (size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].phase == phase) {
            auto fn = hooks[i].fn;  // a hook may add or remove hooks
            fn();
        }
}

}  // namespace

void FrameLoop::Step(double unscaledDelta) {
    // Without a clock reading, real time is taken to advance by the delta.
    Step(unscaledDelta, Time::realtimeSinceStartup() + unscaledDelta);
}

void FrameLoop::Step(double unscaledDelta, double realtime) {
    S();
    Run(FramePhase::Input);
    Time::BeginFrame(unscaledDelta, realtime);
    World::RunStartAndUpdate();
    RoutineScheduler::Tick();
    DelayedCalls::Tick();
    Run(FramePhase::AfterRoutines);
    Run(FramePhase::Contacts);
    World::RunLateUpdate();
    Run(FramePhase::AfterLateUpdate);
    // Objects destroyed during the frame go before any queued scene is built or unloaded.
    World::ProcessDestroyed();
    SceneManager::ProcessLoads();
    World::ProcessDestroyed();  // what a scene's set-up destroyed at once
    Run(FramePhase::EndOfFrame);
    Run(FramePhase::Render);
}

void FrameLoop::StepFrames(int frames, double delta) {
    for (int i = 0; i < frames; ++i) Step(delta);
}

int FrameLoop::AddHook(FramePhase phase, std::function<void()> hook, int order) {
    auto& s = S();
    int id = s.nextId++;
    s.hooks.push_back({id, phase, order, std::move(hook)});
    // Ids rise and the sort is stable, so equal orders run as added: within a phase, orders 10, 0,
    // 0 with ids 1, 2, 3 run as 2, 3, 1.
    std::stable_sort(s.hooks.begin(), s.hooks.end(), [](const Hook& a, const Hook& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    return id;
}

void FrameLoop::RemoveHook(int id) {
    auto& h = S().hooks;
    h.erase(std::remove_if(h.begin(), h.end(), [id](const Hook& x) { return x.id == id; }), h.end());
}

}  // namespace engine
