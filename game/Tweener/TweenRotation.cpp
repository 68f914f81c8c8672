/*
 * Registers the transform rotation tween as a component named "Tweener.TweenRotation".
 */
#include "game/Tweener/TweenRotation.h"

REGISTER_COMPONENT(Tweener::TweenRotation, "Tweener.TweenRotation")
