/*
 * Adds the lookup of the "Upper" image to the base mark's set-up.
 */
#include "game/stage_ui/FoodMark.h"

#include "engine/ui/Image.h"

REGISTER_COMPONENT(FoodMark, "FoodMark");

void FoodMark::Describe(engine::TypeBuilder<FoodMark>& t) {
    t.Inherits<TargetMark>();
}

void FoodMark::Init() {
    TargetMark::Init();
    upper = ChildImage("Upper");
}
