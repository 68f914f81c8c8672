/*
 * A minimal pop-up that only shows and hides its own object; Init wires the cancel button to
 * CloseWindow and leaves the window hidden until OpenWindow is called.
 */
#include "game/lobby_ui/WinPopUpCat.h"

#include "engine/ui/Button.h"

REGISTER_COMPONENT(WinPopUpCat, "WinPopUpCat");

void WinPopUpCat::Describe(engine::TypeBuilder<WinPopUpCat>& t) {
    t.Inherits<WinPopUp>();
}

void WinPopUpCat::Init() {
    btnCcl = Part<engine::Button>("BtnCcl");
    engine::Ref<WinPopUpCat> self(this);
    if (btnCcl)
        OnClick(btnCcl.get(), [self] {
            if (self) self->CloseWindow();
        });
    Show(false);
}

void WinPopUpCat::OpenWindow() {
    Show(true);
}

void WinPopUpCat::CloseWindow() {
    Show(false);
}
