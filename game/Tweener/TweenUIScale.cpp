/*
 * Registers the interface scale tween as a component named "Tweener.TweenUIScale".
 */
#include "game/Tweener/TweenUIScale.h"

REGISTER_COMPONENT(Tweener::TweenUIScale, "Tweener.TweenUIScale")
