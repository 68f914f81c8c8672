/*
 * Registers the text colour tween as a component named "Tweener.TweenUITextColor".
 */
#include "game/Tweener/TweenUITextColor.h"

REGISTER_COMPONENT(Tweener::TweenUITextColor, "Tweener.TweenUITextColor")
