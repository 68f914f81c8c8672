#pragma once
#include "engine/core/Ref.h"
#include "game/lobby_ui/WinPopUp.h"

namespace engine {
class Button;
}

// The cat info pop-up: shown and hidden, with a cancel button.
class WinPopUpCat : public WinPopUp {
public:
    engine::Ref<engine::Button> btnCcl;

    void Init() override;
    void OpenWindow() override;
    void CloseWindow() override;

    static void Describe(engine::TypeBuilder<WinPopUpCat>& t);
};
