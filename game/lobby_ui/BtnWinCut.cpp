/*
 * Registers the comic button, which inherits its behaviour from iMainButton.
 */
#include "game/lobby_ui/BtnWinCut.h"

REGISTER_COMPONENT(BtnWinCut, "BtnWinCut")

void BtnWinCut::Describe(engine::TypeBuilder<BtnWinCut>& t) {
    t.Inherits<iMainButton>();
}
