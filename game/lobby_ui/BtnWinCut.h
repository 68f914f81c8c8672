#pragma once
#include "game/lobby_ui/iMainButton.h"

// The main menu button that opens the comic window.
class BtnWinCut : public iMainButton {
public:
    static void Describe(engine::TypeBuilder<BtnWinCut>& t);
};
