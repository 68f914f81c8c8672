#pragma once
#include "game/lobby_ui/iMainButton.h"

// The main menu button that opens the cat window.
class BtnWinCatStat : public iMainButton {
public:
    static void Describe(engine::TypeBuilder<BtnWinCatStat>& t);
};
