#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class Collider2D;
class Routine;
class RoutineHandle;

// Base of everything that runs on the frame loop. Hooks run in this order: Awake (once, when the
// object is first active in a loaded scene), OnEnable, Start (once, before the first Update),
// Update, LateUpdate, OnDisable, OnDestroy. Behaviours update in creation order.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledState_; }

    // Routines owned by this behaviour: they stop when it is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls, owned the same way. A name lets callers cancel or test them.
    void Invoke(std::function<void()> call, float delay, std::string_view name = {});
    void InvokeRepeating(std::function<void()> call, float delay, float rate, std::string_view name = {});
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions mark the behaviour as having no such hook, so the frame loop skips it from
    // then on: overrides never call them.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class RoutineScheduler;
    friend class DelayedCalls;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable has run and OnDisable has not
    bool destroyCalled_ = false;
    bool awaitingStart_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    uint32_t listIndex_ = UINT32_MAX;  // position in the world's update list
    int routineCount_ = 0;             // live routines owned; lets deactivation skip the scan
    int invokeCount_ = 0;
};

}  // namespace engine
