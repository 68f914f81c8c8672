/*
 * Runs the life of behaviours: activation, enabling, Start and the update passes, then
 * destruction. Behaviours enter one global list when attached, and the passes walk it in that
 * order. Destroy marks objects dead and queues them; ProcessDestroyed later runs their last hooks
 * and frees them. Hooks can change almost anything here, so flags are set before a hook is called,
 * state is checked again after it, and loops go by index.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

namespace {

struct State {
    std::vector<Behaviour*> behaviours;  // creation order; null where one was freed
    size_t holes = 0;
    std::vector<Behaviour*> awaitingStart;        // enabled but not started: settled frames skip the scan
    std::vector<Behaviour*>* starting = nullptr;  // the batch being started, while it runs
    std::vector<Object*> pending;                 // destroyed this frame, freed at its end
    // Says which queued pointers are still to be freed. It is tested by address alone, so a stale
    // entry in pending is skipped without being read.
    std::unordered_set<Object*> pendingSet;
    std::vector<std::function<void()>> resetHooks;
};

State& S() {
    // Never destroyed: objects torn down at exit still reach it.
    static State& s = *new State;
    return s;
}

bool ShouldBeActive(const GameObject* obj) {
    if (!obj->activeSelf() || !obj->alive()) return false;
    // Looks one level up only, so a parent's flag must be up to date before its children are
    // refreshed.
    if (obj->parent()) return obj->parent()->activeInHierarchy();
    return obj->scene() && obj->scene()->isLoaded();
}

void StopOwned(Behaviour* b);

}  // namespace

void World::MarkEnabled(Behaviour* b) {
    b->enabledState_ = true;
    // The flag keeps a behaviour that is disabled and enabled again before its Start from being
    // queued twice.
    if (!b->started_ && !b->awaitingStart_) {
        b->awaitingStart_ = true;
        S().awaitingStart.push_back(b);
    }
}

namespace {

void StopOwned(Behaviour* b) {
    RoutineScheduler::StopAll(b);
    DelayedCalls::CancelAll(b);
}

}  // namespace

void World::OnAttached(Component* component) {
    auto* b = dynamic_cast<Behaviour*>(component);
    if (!b) return;
    auto& s = S();
    // Registered even when inactive, so update order follows attachment and not activation. The
    // stored index lets Unregister find the entry without a search.
    b->listIndex_ = static_cast<uint32_t>(s.behaviours.size());
    s.behaviours.push_back(b);
    GameObject* obj = component->gameObject();
    if (!obj->activeInHierarchy()) return;
    // Set before the call so that an activation started inside Awake does not run Awake again.
    b->awoken_ = true;
    b->Awake();
    // Awake may have destroyed, disabled or deactivated the behaviour, or already led to OnEnable,
    // so the conditions are tested afresh.
    if (b->alive() && b->enabled_ && obj->activeInHierarchy() && !b->enabledState_) {
        MarkEnabled(b);
        b->OnEnable();
    }
}

void World::Unregister(Behaviour* b) {
    auto& s = S();
    // A second call does nothing: ProcessDestroyed unregisters a component and its destructor does
    // so again, but by then the index is UINT32_MAX. The slot is nulled, not erased, so that other
    // indexes stay valid.
    if (b->listIndex_ < s.behaviours.size() && s.behaviours[b->listIndex_] == b) {
        s.behaviours[b->listIndex_] = nullptr;
        ++s.holes;
    }
    b->listIndex_ = UINT32_MAX;
    // RunStartAndUpdate may be walking this batch, so the entry is blanked in place.
    if (s.starting) std::replace(s.starting->begin(), s.starting->end(), b, static_cast<Behaviour*>(nullptr));
    if (b->awaitingStart_) {
        auto& w = s.awaitingStart;
        w.erase(std::remove(w.begin(), w.end(), b), w.end());
        b->awaitingStart_ = false;
    }
}

void World::SetEnabled(Behaviour* b, bool enabled) {
    if (b->enabled_ == enabled) return;
    b->enabled_ = enabled;
    GameObject* obj = b->gameObject();
    // On an inactive object just the flag changes; Activate reads it later.
    if (!b->alive() || !obj || !obj->activeInHierarchy()) return;
    if (enabled && !b->enabledState_) {
        MarkEnabled(b);
        b->OnEnable();
    } else if (!enabled && b->enabledState_) {
        // Cleared first so that a deactivation from inside OnDisable does not call the hook twice.
        // Routines and delayed calls keep running here, unlike in Deactivate.
        b->enabledState_ = false;
        b->OnDisable();
    }
}

// Acts only when the wanted state differs from the current one. Under an active parent, a child
// with its own flag off stays inactive, and its subtree is not visited.
void World::RefreshActive(GameObject* obj) {
    bool want = ShouldBeActive(obj);
    if (want && !obj->activeInHierarchy_)
        Activate(obj);
    else if (!want && obj->activeInHierarchy_)
        Deactivate(obj);
}

void World::Activate(GameObject* obj) {
    obj->activeInHierarchy_ = true;
    // Indexes, not iterators: the hooks may add components and children.
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        if (!obj->activeInHierarchy_) return;  // a hook deactivated it again
        auto* b = dynamic_cast<Behaviour*>(obj->components_[i].get());
        if (!b || !b->alive()) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        if (b->alive() && b->enabled_ && obj->activeInHierarchy_ && !b->enabledState_) {
            MarkEnabled(b);
            b->OnEnable();
        }
    }
    // Children come after this object's components, so a parent's Awake and OnEnable run before
    // theirs.
    for (size_t i = 0; i < obj->children_.size(); ++i) {
        if (!obj->activeInHierarchy_) return;
        RefreshActive(obj->children_[i].get());
    }
}

void World::Deactivate(GameObject* obj) {
    // Cleared before the hooks and the children, whose RefreshActive reads this flag to learn that
    // they must go inactive too.
    obj->activeInHierarchy_ = false;
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        if (obj->activeInHierarchy_) return;  // a hook activated it again
        auto* b = dynamic_cast<Behaviour*>(obj->components_[i].get());
        if (!b) continue;
        if (b->enabledState_) {
            b->enabledState_ = false;
            b->OnDisable();
        }
        // Done for disabled behaviours as well, since StartRoutine asks for an active object and
        // not an enabled behaviour.
        StopOwned(b);
    }
    for (size_t i = 0; i < obj->children_.size(); ++i) {
        if (obj->activeInHierarchy_) return;
        RefreshActive(obj->children_[i].get());
    }
}

void World::MarkTreeDead(GameObject* obj) {
    obj->MarkDead();
    for (auto& c : obj->components_) c->MarkDead();
    for (auto& ch : obj->children_) MarkTreeDead(ch.get());
}

void World::Destroy(Object* object) {
    // The alive test makes a repeated Destroy harmless. A child destroyed before its parent is
    // still queued separately, which pendingSet sorts out.
    if (!object || !object->alive()) return;
    auto& s = S();
    if (auto* obj = dynamic_cast<GameObject*>(object)) {
        // The whole tree reads as dead at once, while its memory and hooks wait for
        // ProcessDestroyed.
        MarkTreeDead(obj);
        if (!obj->parent_ && !obj->scene_) return;  // detached: its owner frees it
        s.pending.push_back(obj);
        s.pendingSet.insert(obj);
        return;
    }
    auto* c = static_cast<Component*>(object);
    if (c->gameObject() && c == c->gameObject()->transform()) {
        Log::Error("Destroy: a transform goes only with its object");
        return;
    }
    c->MarkDead();
    s.pending.push_back(c);
    s.pendingSet.insert(c);
}

void World::RunDestroyCallbacks(GameObject* obj) {
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(obj->components_[i].get());
        if (!b || b->destroyCalled_) continue;
        // A component can be reached through its own Destroy and again through its object's; this
        // flag keeps the hooks to one run.
        b->destroyCalled_ = true;
        if (b->enabledState_) {
            b->enabledState_ = false;
            b->OnDisable();
        }
        StopOwned(b);
        // A behaviour whose Awake never ran gets no OnDestroy.
        if (b->awoken_) b->OnDestroy();
    }
    for (size_t i = 0; i < obj->children_.size(); ++i) RunDestroyCallbacks(obj->children_[i].get());
}

void World::ForgetPending(GameObject* obj) {
    auto& s = S();
    s.pendingSet.erase(obj);
    for (auto& c : obj->components_) s.pendingSet.erase(c.get());
    for (auto& ch : obj->children_) ForgetPending(ch.get());
}

void World::DestroyNow(std::unique_ptr<GameObject> root) {
    if (!root) return;
    MarkTreeDead(root.get());
    RunDestroyCallbacks(root.get());
    // Parts of the tree may be queued already; they must leave the set before the memory goes, or
    // ProcessDestroyed would read freed pointers.
    ForgetPending(root.get());
    root.reset();
}

void World::ProcessDestroyed() {
    auto& s = S();
    // OnDestroy may destroy more; keep going until nothing is pending.
    for (size_t i = 0; i < s.pending.size(); ++i) {
        Object* o = s.pending[i];
        if (!s.pendingSet.count(o)) continue;  // already freed with an ancestor
        if (auto* obj = dynamic_cast<GameObject*>(o)) {
            RunDestroyCallbacks(obj);
            // The hooks may have led to DestroyNow and freed this object, so the set is asked
            // again before the pointer is used.
            if (!s.pendingSet.count(o)) continue;
            ForgetPending(obj);
            obj->activeInHierarchy_ = false;
            // The object leaves its owner's list before its destructor runs.
            std::unique_ptr<GameObject> owned = obj->DetachFromOwner();
            owned.reset();
        } else {
            auto* c = static_cast<Component*>(o);
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->destroyCalled_) {
                b->destroyCalled_ = true;
                if (b->enabledState_) {
                    b->enabledState_ = false;
                    b->OnDisable();
                }
                StopOwned(b);
                if (b->awoken_) b->OnDestroy();
            }
            if (!s.pendingSet.count(o)) continue;
            s.pendingSet.erase(o);
            auto& list = c->gameObject()->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                if (auto* b = dynamic_cast<Behaviour*>(c)) Unregister(b);
                list.erase(it);
            }
        }
    }
    s.pending.clear();
    s.pendingSet.clear();

    // Closes the gaps once there are more than 64 and they exceed a quarter of the list: 65 holes
    // in 200 entries qualify, 65 in 300 do not. Order is kept and indexes are rewritten. This must
    // not happen during an update pass, which walks by position.
    if (s.holes > 64 && s.holes * 4 > s.behaviours.size()) {
        size_t w = 0;
        for (Behaviour* b : s.behaviours) {
            if (!b) continue;
            b->listIndex_ = static_cast<uint32_t>(w);
            s.behaviours[w++] = b;
        }
        s.behaviours.resize(w);
        s.holes = 0;
    }
}

void World::RunStartAndUpdate() {
    auto& s = S();
    auto& list = s.behaviours;
    // Behaviours added during the pass wait for the next frame.
    const size_t n = list.size();
    if (!s.awaitingStart.empty()) {
        std::vector<Behaviour*> due;
        // Taking the batch out leaves an empty queue, so behaviours first enabled by a Start wait
        // for the next frame. Clearing their flags lets those skipped below, being disabled, queue
        // again when enabled.
        due.swap(s.awaitingStart);
        for (Behaviour* b : due) b->awaitingStart_ = false;
        // The queue is in order of enabling; sorting by index restores the list order.
        std::sort(due.begin(), due.end(),
                  [](Behaviour* a, Behaviour* b) { return a->listIndex_ < b->listIndex_; });
        s.starting = &due;
        for (size_t i = 0; i < due.size(); ++i) {
            Behaviour* b = due[i];
            // A Start may free others queued behind it; their Unregister clears the slot.
            if (!b || b->listIndex_ >= n) {
                if (b && b->enabledState_ && !b->started_) MarkEnabled(b);  // created during this pass
                continue;
            }
            if (b->enabledState_ && !b->started_ && b->alive()) {
                // Set before the call so that a behaviour toggled inside its own Start is not
                // queued again.
                b->started_ = true;
                b->Start();
            }
        }
        // The batch is a local vector, so Unregister must not see this pointer after the block
        // ends.
        s.starting = nullptr;
    }
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        // Tested at each turn, since an earlier Update may have disabled, destroyed or freed this
        // one. A behaviour started above gets its first Update in the same frame.
        if (b && b->enabledState_ && b->started_ && !b->noUpdate_ && b->alive()) b->Update();
    }
}

void World::RunLateUpdate() {
    auto& list = S().behaviours;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (b && b->enabledState_ && b->started_ && !b->noLateUpdate_ && b->alive()) b->LateUpdate();
    }
}

size_t World::behaviourCount() {
    auto& s = S();
    // Counts attached behaviours, inactive and disabled ones included, and dead ones until they
    // are freed.
    return s.behaviours.size() - s.holes;
}

void World::AddResetHook(std::function<void()> hook) {
    S().resetHooks.push_back(std::move(hook));
}

void World::Reset() {
    auto& s = S();
    // Hooks run first so that what they destroy is freed by the next call. They stay registered
    // for later resets.
    for (auto& h : s.resetHooks) h();
    ProcessDestroyed();
    s.behaviours.clear();
    s.holes = 0;
    s.awaitingStart.clear();
}

}  // namespace engine
