/*
 * Registers the furniture inventory button as a kind of iMainButton.
 */
#include "game/lobby_ui/BtnWinFntInven.h"

REGISTER_COMPONENT(BtnWinFntInven, "BtnWinFntInven")

void BtnWinFntInven::Describe(engine::TypeBuilder<BtnWinFntInven>& t) {
    t.Inherits<iMainButton>();
}
