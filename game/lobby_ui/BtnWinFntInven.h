#pragma once
#include "game/lobby_ui/iMainButton.h"

// The main menu button that opens the furniture inventory.
class BtnWinFntInven : public iMainButton {
public:
    static void Describe(engine::TypeBuilder<BtnWinFntInven>& t);
};
