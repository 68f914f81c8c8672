#include "game/stage_ui/TargetMark.h"

REGISTER_COMPONENT(TargetMark, "TargetMark");

void TargetMark::Describe(engine::TypeBuilder<TargetMark>&) {}
