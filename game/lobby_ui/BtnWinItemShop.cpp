/*
 * Registers the item shop button with iMainButton as base.
 */
#include "game/lobby_ui/BtnWinItemShop.h"

REGISTER_COMPONENT(BtnWinItemShop, "BtnWinItemShop")

void BtnWinItemShop::Describe(engine::TypeBuilder<BtnWinItemShop>& t) {
    t.Inherits<iMainButton>();
}
