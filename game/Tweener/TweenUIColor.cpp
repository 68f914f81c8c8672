/*
 * Registers the image colour tween as a component named "Tweener.TweenUIColor".
 */
#include "game/Tweener/TweenUIColor.h"

REGISTER_COMPONENT(Tweener::TweenUIColor, "Tweener.TweenUIColor")
