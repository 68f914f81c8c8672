/*
 * Hooks the given action to the click of the button on the same object, when both are present.
 */
#include "game/lobby_ui/iButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(iButton, "iButton")

void iButton::Describe(engine::TypeBuilder<iButton>&) {}

void iButton::Init(std::function<void()> action) {
    button = GetComponent<engine::Button>();
    if (button && action) button->onClick().AddListener(std::move(action));
}
