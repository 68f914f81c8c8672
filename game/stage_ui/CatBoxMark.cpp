/*
 * Extends the base mark's set-up by finding the image named "Upper".
 */
#include "game/stage_ui/CatBoxMark.h"

#include "engine/ui/Image.h"

REGISTER_COMPONENT(CatBoxMark, "CatBoxMark");

void CatBoxMark::Describe(engine::TypeBuilder<CatBoxMark>& t) {
    t.Inherits<TargetMark>();
}

void CatBoxMark::Init() {
    TargetMark::Init();
    upper = ChildImage("Upper");
}
