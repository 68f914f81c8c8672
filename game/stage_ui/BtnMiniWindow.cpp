/*
 * Runs a window's stored actions on the first press of its button. Init must precede SetAction and
 * SetString, which need the button and text it finds; SetAction adds to the list and hooks the
 * button, and btnPush empties the list and runs it in order.
 */
#include "game/stage_ui/BtnMiniWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/EventManager.h"

REGISTER_COMPONENT(BtnMiniWindow, "BtnMiniWindow")

void BtnMiniWindow::Init() {
    MiniWindow::Init();
    engine::GameObject* b = FindPart("Btn");
    engine::GameObject* t = FindPart("Text");
    btn = b ? b->GetComponent<engine::Button>() : nullptr;
    text = t ? t->GetComponent<engine::Text>() : nullptr;
    if (!btn || !text) engine::Log::Error("No Btn or Text on the button window");
    isPush = false;
}

void BtnMiniWindow::SetAction(std::function<void()> a) {
    if (a) action.push_back(std::move(a));
    // Several actions share one listener; an empty function adds no action but still hooks the
    // button.
    if (btn && !hooked_) {
        hooked_ = true;
        btn->onClick().AddListener([this] { btnPush(); });
    }
}

void BtnMiniWindow::SetString(std::string str) {
    if (text) text->SetText(std::move(str));
}

void BtnMiniWindow::btnPush() {
    if (isPush) return;
    // Set before the actions run, so a press made during one of them returns at once.
    isPush = true;
    // Moved out first: the action may change scene and destroy this window.
    auto run = std::move(action);
    action.clear();
    for (auto& a : run) a();
    EventManager::Instance()->UpdateCatnipAmount();
    if (btn) btn->SetInteractable(false);
}

void BtnMiniWindow::bntActive(bool isActive) {
    if (btn) btn->gameObject()->SetActive(!isActive);
}
