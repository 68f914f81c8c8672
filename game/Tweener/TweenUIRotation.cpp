/*
 * Registers the interface rotation tween as a component named "Tweener.TweenUIRotation".
 */
#include "game/Tweener/TweenUIRotation.h"

REGISTER_COMPONENT(Tweener::TweenUIRotation, "Tweener.TweenUIRotation")
