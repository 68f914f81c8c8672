/*
 * Registers the image alpha tween as a component named "Tweener.TweenUIAlpha".
 */
#include "game/Tweener/TweenUIAlpha.h"

REGISTER_COMPONENT(Tweener::TweenUIAlpha, "Tweener.TweenUIAlpha")
