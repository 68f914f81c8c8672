#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {

class Behaviour;

struct RoutineEntry {
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    std::weak_ptr<RoutineEntry> parent;   // the routine awaiting this one
    std::shared_ptr<RoutineEntry> child;  // the routine this one awaits
};

// Runs every routine once per frame after Update, in the order they were started.
class RoutineScheduler {
public:
    static RoutineHandle Start(Behaviour* owner, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAll(Behaviour* owner);
    static void Tick();
    static size_t activeCount();

    // Used by Routine::ChildAwaiter: starts child under the parent; false if it finished at once.
    static bool StartChild(Routine::Handle parent, Routine child);

private:
    static std::shared_ptr<RoutineEntry> Make(Behaviour* owner, Routine routine);
    static void Resume(const std::shared_ptr<RoutineEntry>& e);
    static void Finish(const std::shared_ptr<RoutineEntry>& e);
    static void Kill(const std::shared_ptr<RoutineEntry>& e);
    static bool Ready(const RoutineEntry& e);
};

}  // namespace engine
