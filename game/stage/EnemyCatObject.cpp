/*
 * Registers EnemyCatObject as a component; its behaviour all comes from TouchObject.
 */
#include "game/stage/EnemyCatObject.h"

#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(EnemyCatObject, "EnemyCatObject")
