/*
 * Keeps a process-wide table of named callbacks, grouped by the instance id of the object their
 * component sits on, and runs the matching ones when Send is called. A second map leads from a
 * receiver back to that id, so that unregistering and destruction find the right list without
 * asking the component for its object. Both maps live in S() and are emptied together when the
 * world resets.
 */
#include "engine/render/AnimationEventReceiver.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

struct Entry {
    const AnimationEventReceiver* receiver;
    Ref<Component> owner;
    std::string name;
    std::function<void()> handler;
};

struct State {
    std::unordered_map<uint64_t, std::vector<Entry>> byObject;             // object instance id
    std::unordered_map<const AnimationEventReceiver*, uint64_t> objectOf;  // for unregistering
};

State& S() {
    // Never destroyed: components torn down at exit still unregister.
    static State& s = *new State;
    return s;
}

[[maybe_unused]] const bool kResetHooked = [] {
    World::AddResetHook([] {
        S().byObject.clear();
        S().objectOf.clear();
    });
    return true;
}();

}  // namespace

AnimationEventReceiver::~AnimationEventReceiver() {
    auto& s = S();
    // The component part can no longer be reached by dynamic_cast in this destructor, so the
    // stored id is the way to the list.
    auto it = s.objectOf.find(this);
    // Also the way out after a world reset, which has already emptied both maps.
    if (it == s.objectOf.end()) return;
    if (auto list = s.byObject.find(it->second); list != s.byObject.end()) {
        std::erase_if(list->second, [this](const Entry& e) { return e.receiver == this; });
        if (list->second.empty()) s.byObject.erase(list);
    }
    s.objectOf.erase(it);
}

void AnimationEventReceiver::RegisterAnimationEvent(std::string name, std::function<void()> handler) {
    // A cast across to a sibling base: it yields null in a class that is not also a Component.
    auto* owner = dynamic_cast<Component*>(this);
    if (!owner || !owner->gameObject()) {
        Log::Error("Animation event registered by a component that is not on an object");
        return;
    }
    auto& s = S();
    uint64_t id = owner->gameObject()->instanceId();
    s.objectOf[this] = id;
    auto& list = s.byObject[id];
    for (auto& e : list)
        if (e.receiver == this && e.name == name) {
            // Replaced in place, so the handler keeps its position in the calling order.
            e.handler = std::move(handler);
            return;
        }
    list.push_back({this, owner, std::move(name), std::move(handler)});
}

void AnimationEventReceiver::UnregisterAnimationEvent(std::string_view name) {
    auto& s = S();
    auto it = s.objectOf.find(this);
    if (it == s.objectOf.end()) return;
    // The objectOf entry stays, so the destructor still finds handlers under other names.
    if (auto list = s.byObject.find(it->second); list != s.byObject.end())
        std::erase_if(list->second, [&](const Entry& e) { return e.receiver == this && e.name == name; });
}

int AnimationEventReceiver::Send(GameObject& target, std::string_view name) {
    auto& s = S();
    auto list = s.byObject.find(target.instanceId());
    if (list == s.byObject.end()) return 0;
    // Copied first: a handler may register, unregister or destroy.
    std::vector<std::pair<Ref<Component>, std::function<void()>>> calls;
    for (auto& e : list->second)
        if (e.name == name && e.owner) calls.emplace_back(e.owner, e.handler);
    int called = 0;
    // The owner is tested again because an earlier handler may have destroyed it; such calls are
    // not counted.
    for (auto& [owner, fn] : calls)
        if (owner) {
            fn();
            ++called;
        }
    return called;
}

}  // namespace engine
