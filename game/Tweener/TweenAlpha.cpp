/*
 * Registers the sprite alpha tween as a component named "Tweener.TweenAlpha".
 */
#include "game/Tweener/TweenAlpha.h"

REGISTER_COMPONENT(Tweener::TweenAlpha, "Tweener.TweenAlpha")
