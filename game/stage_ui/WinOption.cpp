#include "game/stage_ui/WinOption.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(WinOption, "WinOption");

void WinOption::Describe(engine::TypeBuilder<WinOption>&) {}

void WinOption::Init() {
    gameObj = gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
    bg = GetComponent<engine::Image>();
    if (bg) bg->SetEnabled(false);
    // The button sits somewhere inside the body, which is still hidden here.
    btnClose = nullptr;
    for (const auto& child : gameObject()->children())
        if (auto* b = child->GetComponentInChildren<engine::Button>(true)) {
            btnClose = b;
            break;
        }
    if (btnClose) {
        engine::Ref<WinOption> self(this);
        // Virtual, so a derived window's rules for closing apply.
        btnClose->onClick().AddListener([self] {
            if (self) self->CloseWindow();
        });
    }
    if (gameObj) gameObj->SetActive(false);
}

void WinOption::OpenWindow() {
    if (gameObj) gameObj->SetActive(true);
    // Its closing button (resume, in a stage) is its main one: Enter first goes back to play.
    if (btnClose) engine::EventSystem::SetDefaultFocus(btnClose->gameObject());
}

void WinOption::CloseWindow() {
    if (bg) bg->SetEnabled(false);
    if (gameObj) gameObj->SetActive(false);
    if (btnClose && engine::EventSystem::defaultFocus() == btnClose->gameObject())
        engine::EventSystem::SetDefaultFocus(nullptr);
}
