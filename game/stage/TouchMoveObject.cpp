/*
 * Registers TouchMoveObject under its own name and does nothing more.
 */
#include "game/stage/TouchMoveObject.h"

#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(TouchMoveObject, "TouchMoveObject")
