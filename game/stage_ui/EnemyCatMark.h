#pragma once
#include "game/stage_ui/TargetMark.h"

// The mark of an enemy cat. Its creator does not Init it, so its template binds the arrow
// (guideArrow, twColor) for SetDirection to turn.
class EnemyCatMark : public TargetMark {
public:
    static void Describe(engine::TypeBuilder<EnemyCatMark>& t);
};
