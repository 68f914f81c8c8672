/*
 * Gives game code its entry points for enabling, routines and delayed calls. The work is handed to
 * World, RoutineScheduler and DelayedCalls, mostly with this behaviour as the owner; the
 * destructor goes to the same three so that they can let go of it before its memory is released.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

// Also reached by behaviours that never went through Destroy, such as those in a detached tree
// that its owner drops.
Behaviour::~Behaviour() {
    RoutineScheduler::StopAll(this);
    DelayedCalls::CancelAll(this);
    World::Unregister(this);
}

void Behaviour::SetEnabled(bool enabled) {
    World::SetEnabled(this, enabled);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Refused after Destroy, before the behaviour is attached, and while the object or a parent is
    // inactive; the caller then gets a default handle.
    if (!alive() || !gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Error("StartRoutine: the object is inactive");
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    RoutineScheduler::Stop(handle);
}
void Behaviour::StopAllRoutines() {
    RoutineScheduler::StopAll(this);
}

void Behaviour::Invoke(std::function<void()> call, float delay, std::string_view name) {
    DelayedCalls::Add(this, std::move(call), delay, -1.0f, name);
}
void Behaviour::InvokeRepeating(std::function<void()> call, float delay, float rate, std::string_view name) {
    DelayedCalls::Add(this, std::move(call), delay, rate, name);
}
void Behaviour::CancelInvoke(std::string_view name) {
    DelayedCalls::Cancel(this, name);
}
void Behaviour::CancelInvoke() {
    DelayedCalls::CancelAll(this);
}
bool Behaviour::IsInvoking(std::string_view name) const {
    return DelayedCalls::IsPending(this, name);
}
bool Behaviour::IsInvoking() const {
    return invokeCount_ > 0;
}

void Destroy(Object* object) {
    World::Destroy(object);
}

}  // namespace engine
