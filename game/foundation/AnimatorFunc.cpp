/*
 * Hooks the animation event up at Awake; func is read when the event fires, so it may be plugged
 * in later.
 */
#include "game/foundation/AnimatorFunc.h"

#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(AnimatorFunc, "AnimatorFunc")

void AnimatorFunc::RandomAnimator() {
    if (func) func();
}

void AnimatorFunc::Awake() {
    RegisterAnimationEvent("RandomAnimator", [this] { RandomAnimator(); });
}
