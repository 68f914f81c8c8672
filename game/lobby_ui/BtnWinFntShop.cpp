/*
 * Registers the furniture shop button, described as derived from iMainButton.
 */
#include "game/lobby_ui/BtnWinFntShop.h"

REGISTER_COMPONENT(BtnWinFntShop, "BtnWinFntShop")

void BtnWinFntShop::Describe(engine::TypeBuilder<BtnWinFntShop>& t) {
    t.Inherits<iMainButton>();
}
