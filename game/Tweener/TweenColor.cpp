/*
 * Registers the sprite colour tween as a component named "Tweener.TweenColor".
 */
#include "game/Tweener/TweenColor.h"

REGISTER_COMPONENT(Tweener::TweenColor, "Tweener.TweenColor")
