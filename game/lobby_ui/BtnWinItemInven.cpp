/*
 * Registers the item inventory button and declares its iMainButton base.
 */
#include "game/lobby_ui/BtnWinItemInven.h"

REGISTER_COMPONENT(BtnWinItemInven, "BtnWinItemInven")

void BtnWinItemInven::Describe(engine::TypeBuilder<BtnWinItemInven>& t) {
    t.Inherits<iMainButton>();
}
