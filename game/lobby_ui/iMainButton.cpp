/*
 * Adds a mark to the menu button: set-up finds the mark, lets the base class hook the action, then
 * hooks a second listener that plays a sound and hides the mark.
 */
#include "game/lobby_ui/iMainButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/AudioManager.h"

REGISTER_COMPONENT(iMainButton, "iMainButton")

void iMainButton::Describe(engine::TypeBuilder<iMainButton>& t) {
    t.Inherits<iButton>();
}

void iMainButton::Init(std::function<void()> action) {
    engine::GameObject* mark = gameObject()->Find("NewMark");
    newMark = mark ? mark->GetComponent<engine::Image>() : nullptr;
    iButton::Init(std::move(action));
    // The base call above has filled button; without one there is nothing to listen to.
    if (button) {
        engine::Ref<iMainButton> self(this);
        button->onClick().AddListener([self] {
            if (!self) return;
            AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
            self->SetNew(false);
        });
    }
}

void iMainButton::SetNew(bool isNew) {
    if (newMark) newMark->gameObject()->SetActive(isNew);
}
