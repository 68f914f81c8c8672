#pragma once
#include "game/lobby_ui/iMainButton.h"

// The main menu button that opens the item shop.
class BtnWinItemShop : public iMainButton {
public:
    static void Describe(engine::TypeBuilder<BtnWinItemShop>& t);
};
