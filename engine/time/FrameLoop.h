#pragma once
#include <functional>

namespace engine {

// Points in the frame where engine modules and backends hook in.
enum class FramePhase {
    Input,            // before time advances: the backend fills Input, the event system routes presses
    AfterRoutines,    // after routines and delayed calls: animators, particles, audio clocks
    Contacts,         // trigger contacts
    AfterLateUpdate,  // interface layout
    EndOfFrame,       // after destruction and scene loads
    Render,           // drawing
};

// One frame: input -> time -> Start/Update -> routines and delayed calls -> contacts -> LateUpdate
// -> deferred destruction -> scene loads -> drawing.
class FrameLoop {
public:
    static void Step(double unscaledDelta);
    static void Step(double unscaledDelta, double realtime);
    // Headless: fixed steps, real time counted from them so runs replay exactly.
    static void StepFrames(int frames, double delta = 1.0 / 60.0);

    static int AddHook(FramePhase phase, std::function<void()> hook, int order = 0);
    static void RemoveHook(int id);
};

}  // namespace engine
