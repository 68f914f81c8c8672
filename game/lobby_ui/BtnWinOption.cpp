/*
 * Registers the option button, adding nothing to iMainButton's own behaviour.
 */
#include "game/lobby_ui/BtnWinOption.h"

REGISTER_COMPONENT(BtnWinOption, "BtnWinOption")

void BtnWinOption::Describe(engine::TypeBuilder<BtnWinOption>& t) {
    t.Inherits<iMainButton>();
}
