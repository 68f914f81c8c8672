#pragma once
#include "game/lobby_ui/iMainButton.h"

// The main menu button that opens the item inventory.
class BtnWinItemInven : public iMainButton {
public:
    static void Describe(engine::TypeBuilder<BtnWinItemInven>& t);
};
