/*
 * Registers the row form of LinearLayoutGroup under its component name.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

REGISTER_COMPONENT(engine::HorizontalLayoutGroup, "HorizontalLayoutGroup")
