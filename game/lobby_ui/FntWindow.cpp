/*
 * Gives a furniture window its open, close and sizing behaviour. InitWindow must run first: it
 * finds the sheet and the grid, stores the close action and leaves the sheet hidden. The close
 * button and outside callers share CloseWindow.
 */
#include "game/lobby_ui/FntWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/AudioManager.h"
#include "game/stage_ui/HudParts.h"

void FntWindow::InitWindow(std::function<void()> close) {
    close_ = std::move(close);
    engine::GameObject* self = gameObject();
    window = HudParts::Find(self, "Window");
    grid = HudParts::Find(self, "Grid");
    if (auto* closeBtn = HudParts::Get<engine::Button>(self, "BtnClose")) {
        closeBtn->onClick().RemoveAllListeners();
        engine::Ref<FntWindow> me(this);
        closeBtn->onClick().AddListener([me] {
            AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
            if (me) me->CloseWindow();
        });
    }
    if (window) window->SetActive(false);
}

void FntWindow::FitGrid(size_t cells) {
    auto* layout = grid ? grid->GetComponent<engine::GridLayoutGroup>() : nullptr;
    auto* rect = grid ? dynamic_cast<engine::RectTransform*>(grid->transform()) : nullptr;
    if (!layout || !rect) return;
    // Three cells 200 wide with spacing 10 give 210 * 3 + 10 = 640; the height is kept.
    const float step = layout->cellSize().x + layout->spacing().x;
    rect->SetSizeDelta({step * static_cast<float>(cells) + layout->spacing().x, rect->sizeDelta().y});
}

void FntWindow::OpenWindow() {
    if (window) window->SetActive(true);
}

void FntWindow::CloseWindow() {
    // Read before hiding, so the close action runs only when an open window really closes. Callers
    // can therefore close a window without checking it.
    const bool wasOpen = isOpen();
    if (window) window->SetActive(false);
    if (wasOpen && close_) close_();
}

bool FntWindow::isOpen() const {
    return window && window->activeSelf();
}
