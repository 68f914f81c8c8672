#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Mixed into a component that answers animation events from an Animator on its object:
//   class LobbyCat : public Behaviour, public AnimationEventReceiver {
//       void Awake() override { RegisterAnimationEvent("RandomAnimator", [this] { Pick(); }); }
//   };
// Handlers are dropped when the component is destroyed; until then a handler of a disabled
// component still answers, so an event never silently depends on the order of enabling.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver();

    // Calls every handler registered under the name on the object, in registration order, and
    // returns how many there were.
    static int Send(GameObject& target, std::string_view name);

protected:
    AnimationEventReceiver() = default;
    // Registers on the object the component is attached to (so call it from Awake or later).
    // A second handler under the same name on the same component replaces the first.
    void RegisterAnimationEvent(std::string name, std::function<void()> handler);
    void UnregisterAnimationEvent(std::string_view name);
};

}  // namespace engine
