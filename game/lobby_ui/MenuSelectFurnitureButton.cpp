/*
 * Shows and hides one menu button and keeps isOn in step with its object's active state, so
 * repeated calls do nothing. Init has to run before ShowBtn, since it looks up the tweens that
 * ShowBtn plays.
 */
#include "game/lobby_ui/MenuSelectFurnitureButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Tweener/TweenUIPosition.h"
#include "game/Tweener/TweenUIScale.h"

REGISTER_COMPONENT(MenuSelectFurnitureButton, "MenuSelectFurnitureButton")

void MenuSelectFurnitureButton::Describe(engine::TypeBuilder<MenuSelectFurnitureButton>& t) {
    t.Inherits<iButton>();
}

void MenuSelectFurnitureButton::Init(std::function<void()> action) {
    button = GetComponent<engine::Button>();
    if (button) {
        // Set-up may run again; a press still acts once.
        button->onClick().RemoveAllListeners();
        if (action) button->onClick().AddListener(std::move(action));
    }
    twPos = GetComponent<Tweener::TweenUIPosition>();
    twScale = GetComponent<Tweener::TweenUIScale>();
    // Set to true so that HideBtn gets past its own check and really switches the object off,
    // whatever state the prefab left it in.
    isOn = true;
    HideBtn();
}

void MenuSelectFurnitureButton::ShowBtn() {
    if (isOn) return;
    gameObject()->SetActive(true);
    if (twPos) {
        twPos->Stop();
        twPos->Play();
    }
    if (twScale) {
        twScale->Stop();
        twScale->Play();
    }
    isOn = true;
}

void MenuSelectFurnitureButton::HideBtn() {
    if (!isOn) return;
    gameObject()->SetActive(false);
    isOn = false;
}
