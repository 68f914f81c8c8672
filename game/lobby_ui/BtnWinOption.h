#pragma once
#include "game/lobby_ui/iMainButton.h"

// The main menu button that opens the option window.
class BtnWinOption : public iMainButton {
public:
    static void Describe(engine::TypeBuilder<BtnWinOption>& t);
};
