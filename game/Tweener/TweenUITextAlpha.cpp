/*
 * Registers the text alpha tween as a component named "Tweener.TweenUITextAlpha".
 */
#include "game/Tweener/TweenUITextAlpha.h"

REGISTER_COMPONENT(Tweener::TweenUITextAlpha, "Tweener.TweenUITextAlpha")
