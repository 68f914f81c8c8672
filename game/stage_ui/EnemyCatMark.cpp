/*
 * Registers the enemy cat's mark, which otherwise relies on TargetMark.
 */
#include "game/stage_ui/EnemyCatMark.h"

REGISTER_COMPONENT(EnemyCatMark, "EnemyCatMark");

void EnemyCatMark::Describe(engine::TypeBuilder<EnemyCatMark>& t) {
    t.Inherits<TargetMark>();
}
