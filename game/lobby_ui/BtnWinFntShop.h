#pragma once
#include "game/lobby_ui/iMainButton.h"

// The main menu button that opens the furniture shop.
class BtnWinFntShop : public iMainButton {
public:
    static void Describe(engine::TypeBuilder<BtnWinFntShop>& t);
};
