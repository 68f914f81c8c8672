#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/render/AnimationEventReceiver.h"

// Sits next to a lobby cat's animator and relays the animation event "RandomAnimator" to whatever
// the owner plugged into func (the cat's pick of its next animation), so the animation files need
// not know the cat's class.
class AnimatorFunc : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    std::function<void()> func;

    // Runs func, if set.
    void RandomAnimator();

protected:
    void Awake() override;
};
