/*
 * Registers EventManager with the component registry under its own name.
 */
#include "game/profile/EventManager.h"

#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(EventManager, "EventManager")
