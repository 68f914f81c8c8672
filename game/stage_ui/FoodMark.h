#pragma once
#include "engine/core/Ref.h"
#include "game/stage_ui/TargetMark.h"

// The mark of a food source (and the random mode's catnip): the arrow and a coloured disc ("Upper") under the
// kind's icon.
class FoodMark : public TargetMark {
public:
    engine::Ref<engine::Image> upper;

    void Init() override;

    static void Describe(engine::TypeBuilder<FoodMark>& t);
};
