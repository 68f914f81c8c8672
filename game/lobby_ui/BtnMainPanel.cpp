/*
 * Opens and closes the help bubble of a currency panel. Init finds the parts by name and wires
 * them to PushOpen and PushClose, which derived panels can override; isOpen keeps the bubble's
 * tween from running twice in one direction.
 */
#include "game/lobby_ui/BtnMainPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/AudioManager.h"

// Adds its listeners without clearing earlier ones, so it is meant to run once per panel.
void BtnMainPanel::Init(std::function<void(int)> action) {
    engine::GameObject* label = gameObject()->Find("Text");
    text = label ? label->GetComponent<engine::Text>() : nullptr;
    btnOpen = GetComponent<engine::Button>();
    engine::GameObject* help = gameObject()->Find("Help");
    twScale = help ? help->GetComponent<Tweener::TweenUIScale>() : nullptr;
    engine::GameObject* close = help ? help->Find("BtnClose") : nullptr;
    btnClose = close ? close->GetComponent<engine::Button>() : nullptr;
    OpenHelpWindow = std::move(action);
    engine::Ref<BtnMainPanel> self(this);
    if (btnOpen)
        btnOpen->onClick().AddListener([self] {
            if (self) self->PushOpen();
        });
    if (btnClose)
        btnClose->onClick().AddListener([self] {
            if (self) self->PushClose();
        });
}

void BtnMainPanel::PushOpen() {
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    // Called on a press even when the bubble is already open; only the tween below is skipped
    // then.
    if (OpenHelpWindow) OpenHelpWindow(helpNumber());
    if (isOpen) return;
    if (twScale) twScale->Play();
    isOpen = true;
}

void BtnMainPanel::PushClose() {
    if (!isOpen) return;
    if (twScale) twScale->PlayBack();
    isOpen = false;
}

// Looks up its button itself, but call Init as well: closing the bubble uses the tween found
// there.
void BtnMainPanel::InitShop(std::function<void()> openShop) {
    engine::GameObject* help = gameObject()->Find("Help");
    engine::GameObject* shop = help ? help->Find("BtnShop") : nullptr;
    auto* button = shop ? shop->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick().RemoveAllListeners();
    engine::Ref<BtnMainPanel> self(this);
    button->onClick().AddListener([self, openShop = std::move(openShop)] {
        if (!self) return;
        // The bubble closes before the shop opens, so it is not left open behind it.
        self->PushClose();
        if (openShop) openShop();
    });
}
