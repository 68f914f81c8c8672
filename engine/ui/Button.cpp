/*
 * Passes a pointer click to the listeners unless the button is disabled or not interactable.
 */
#include "engine/ui/Button.h"

REGISTER_COMPONENT(engine::Button, "Button")

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace engine
