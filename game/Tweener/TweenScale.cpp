/*
 * Registers the transform scale tween as a component named "Tweener.TweenScale".
 */
#include "game/Tweener/TweenScale.h"

REGISTER_COMPONENT(Tweener::TweenScale, "Tweener.TweenScale")
