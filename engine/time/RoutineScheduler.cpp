/*
 * Runs coroutines on behalf of behaviours: starting a routine runs its first stretch at once, and
 * a per-frame tick resumes it when the wait stored in its promise is over. The shared list in S()
 * holds an entry per routine, and the entry owns the coroutine frame until Finish or a world reset
 * destroys it. A routine awaiting another sleeps until the child's completion resumes it directly.
 * Ended entries stay listed, flagged, until the tick sweeps them.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Half a frame at 1000 fps: absorbs the rounding of summed frame times.
constexpr double kTimeSlack = 1e-7;

struct State {
    std::vector<std::shared_ptr<RoutineEntry>> entries;  // start order
    bool hooked = false;
};

State& S() {
    // Never destroyed: objects torn down at exit still reach it.
    static State& s = *new State;
    if (!s.hooked) {
        s.hooked = true;
        World::AddResetHook([] {
            // Owners are about to go; their routine frames go first.
            auto entries = S().entries;
            // The loop walks a copy because destroying a frame runs the destructors of its locals,
            // which may call back into the scheduler. A running frame is passed over, as only a
            // suspended coroutine may be destroyed.
            for (auto& e : entries)
                if (e->handle && !e->running) {
                    e->handle.destroy();
                    e->handle = {};
                    e->finished = true;
                }
            S().entries.clear();
        });
    }
    return s;
}

}  // namespace

bool RoutineHandle::done() const {
    auto e = entry_.lock();
    return !e || e->finished;
}

// Takes over the frame of a valid routine for a non-null owner. The promise gets a plain pointer
// back to the entry, by which StartChild finds the parent.
std::shared_ptr<RoutineEntry> RoutineScheduler::Make(Behaviour* owner, Routine routine) {
    auto e = std::make_shared<RoutineEntry>();
    e->handle = routine.Release();
    e->owner = owner;
    e->handle.promise().entry = e.get();
    ++owner->routineCount_;
    S().entries.push_back(e);
    return e;
}

// The routine runs to its first suspension before this returns, so the handle may already be done.
// An invalid routine gives an empty handle.
RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    auto e = Make(owner, std::move(routine));
    Resume(e);
    return RoutineHandle(e);
}

bool RoutineScheduler::StartChild(Routine::Handle parent, Routine child) {
    RoutineEntry* pe = parent.promise().entry;
    auto& entries = S().entries;
    auto it = std::find_if(entries.begin(), entries.end(), [pe](auto& p) { return p.get() == pe; });
    if (it == entries.end()) return false;
    // Copied out before Make, whose push_back can reallocate the list and leave the iterator
    // dangling.
    std::shared_ptr<RoutineEntry> parentEntry = *it;
    auto c = Make(parentEntry->owner, std::move(child));
    c->parent = parentEntry;
    parentEntry->child = c;
    parent.promise().wait = RoutineWait{RoutineWait::Kind::Child, 0, Time::frameCount(), {}};
    Resume(c);
    if (c->finished) {
        parentEntry->child.reset();
        return false;  // carry on without suspending
    }
    return true;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineEntry>& e) {
    e->running = true;
    e->handle.resume();
    e->running = false;
    if (e->handle.done() || e->stopRequested) Finish(e);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineEntry>& e) {
    if (e->finished) return;
    // Read before the frame is destroyed, since done() needs a live one. A stopped routine does
    // not count as completed and so does not wake its parent.
    bool completed = e->handle && e->handle.done() && !e->stopRequested;
    e->finished = true;
    if (e->handle) e->handle.destroy();
    e->handle = {};
    if (e->owner) --e->owner->routineCount_;
    if (e->child) Kill(e->child);
    e->child.reset();
    // A parent waiting on this routine goes on in the same pass.
    if (auto p = e->parent.lock(); p && completed && !p->finished && p->child == e) {
        p->child.reset();
        // A parent still running is inside StartChild, which sees the finished child and lets the
        // parent carry on; resuming it here as well would resume it twice.
        if (!p->running) Resume(p);
    }
}

void RoutineScheduler::Kill(const std::shared_ptr<RoutineEntry>& e) {
    if (e->finished) return;
    e->stopRequested = true;
    if (!e->running) Finish(e);  // a running routine ends when it next suspends
}

// Ends the routine and, through Finish, the child it awaits, but not a parent awaiting it. An
// expired handle does nothing.
void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto e = handle.entry_.lock()) {
        // Stopping a child's parent chain: stop from the outermost known entry.
        Kill(e);
    }
}

void RoutineScheduler::StopAll(Behaviour* owner) {
    if (!owner || owner->routineCount_ == 0) return;
    auto entries = S().entries;  // Kill may resume parents that start new routines
    for (auto& e : entries)
        if (e->owner == owner && !e->finished) Kill(e);
}

bool RoutineScheduler::Ready(const RoutineEntry& e) {
    const RoutineWait& w = e.handle.promise().wait;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            // A wait begun in frame 10 needs frame 11, so a routine started during Update is not
            // resumed again by that frame's Tick.
            return Time::frameCount() > w.frame;
        case RoutineWait::Kind::Seconds:
            // A 0.5 second wait begun at 2.0 ends at 2.5, and a summed clock of 2.49999999 still
            // passes. Zero seconds still waits for a later frame.
            return Time::frameCount() > w.frame && Time::timeAsDouble() + kTimeSlack >= w.until;
        case RoutineWait::Kind::RealSeconds:
            return Time::frameCount() > w.frame && Time::realtimeSinceStartup() + kTimeSlack >= w.until;
        case RoutineWait::Kind::Until:
            return w.condition();
        case RoutineWait::Kind::While:
            return !w.condition();
        case RoutineWait::Kind::Child:
            return false;
    }
    return false;
}

void RoutineScheduler::Tick() {
    auto& entries = S().entries;
    // Routines started during the pass land past n; they have had their first stretch and wait for
    // the next Tick.
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineEntry> e = entries[i];
        if (e->finished || e->running) continue;
        if (!e->owner || !e->owner->alive() || !e->owner->gameObject()->activeInHierarchy()) {
            Kill(e);
            continue;
        }
        if (Ready(*e)) Resume(e);
    }
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](auto& p) { return p->finished; }),
                  entries.end());
}

size_t RoutineScheduler::activeCount() {
    size_t n = 0;
    for (auto& e : S().entries)
        if (!e->finished) ++n;
    return n;
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    return RoutineScheduler::StartChild(parent, Routine(std::exchange(child, {})));
}

namespace Wait {

// Stamps the current frame over the makers' placeholder zero, then moves the wait into the
// promise, where Ready reads it.
void Awaiter::await_suspend(Routine::Handle h) {
    wait.frame = Time::frameCount();
    h.promise().wait = std::move(wait);
}

Awaiter Seconds(float seconds) {
    return Awaiter{{RoutineWait::Kind::Seconds, Time::timeAsDouble() + seconds, 0, {}}};
}

Awaiter RealSeconds(float seconds) {
    return Awaiter{{RoutineWait::Kind::RealSeconds, Time::realtimeSinceStartup() + seconds, 0, {}}};
}

Awaiter NextFrame() {
    return Awaiter{{RoutineWait::Kind::NextFrame, 0, 0, {}}};
}

Awaiter Until(std::function<bool()> condition) {
    bool now = condition();
    return Awaiter{{RoutineWait::Kind::Until, 0, 0, std::move(condition)}, now};
}

Awaiter While(std::function<bool()> condition) {
    bool now = !condition();
    return Awaiter{{RoutineWait::Kind::While, 0, 0, std::move(condition)}, now};
}

}  // namespace Wait

}  // namespace engine
