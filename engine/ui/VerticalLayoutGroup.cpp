/*
 * Registers the column layout component under the name "VerticalLayoutGroup".
 */
#include "engine/ui/VerticalLayoutGroup.h"

REGISTER_COMPONENT(engine::VerticalLayoutGroup, "VerticalLayoutGroup")
