#pragma once
#include "engine/core/Ref.h"
#include "game/stage_ui/TargetMark.h"

// The mark of a cat box (the random mode's boxes included): the arrow and a coloured disc ("Upper") under the
// kind's icon.
class CatBoxMark : public TargetMark {
public:
    engine::Ref<engine::Image> upper;

    void Init() override;

    static void Describe(engine::TypeBuilder<CatBoxMark>& t);
};
