#include "game/lobby_ui/ShopToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/lobby_ui/ShopWindow.h"

REGISTER_COMPONENT(ShopToggle, "ShopToggle");

void ShopToggle::Describe(engine::TypeBuilder<ShopToggle>&) {}

void ShopToggle::Init() {
    toggle = gameObject()->GetComponent<engine::Toggle>();
    if (!toggle) return;
    // Init may run again when the window is set up twice; one listener only.
    if (listener_ >= 0) toggle->onValueChanged().RemoveListener(listener_);
    engine::Ref<ShopToggle> self(this);
    listener_ = toggle->onValueChanged().AddListener([self](bool isOn) {
        if (self) self->Toggling(isOn);
    });
}

void ShopToggle::Toggling(bool isOn) {
    if (isOn && shopWindow) shopWindow->ChangeToggle(this);
}

void ShopToggle::ActiveToggle() {
    if (!toggle) return;
    if (toggle->isOn())
        Toggling(true);  // already on: the page still has to show
    else
        toggle->SetIsOn(true);
}
