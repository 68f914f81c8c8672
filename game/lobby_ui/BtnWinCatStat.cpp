/*
 * Registers the cat menu button and names iMainButton its base.
 */
#include "game/lobby_ui/BtnWinCatStat.h"

REGISTER_COMPONENT(BtnWinCatStat, "BtnWinCatStat")

void BtnWinCatStat::Describe(engine::TypeBuilder<BtnWinCatStat>& t) {
    t.Inherits<iMainButton>();
}
