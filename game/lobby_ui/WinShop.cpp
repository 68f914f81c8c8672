/*
 * Opens and closes the currency shop by switching the ShopWindow child and the background image,
 * while this object stays active. Init finds the parts, wires the close button and ends closed;
 * OpenWindow runs it on demand. isOpen reads the child's active flag, so no separate state has to
 * be kept in step.
 */
#include "game/lobby_ui/WinShop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/lobby_ui/ShopWindow.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(WinShop, "WinShop");

void WinShop::Describe(engine::TypeBuilder<WinShop>&) {}

void WinShop::Init() {
    engine::GameObject* self = gameObject();
    BG = self->GetComponent<engine::Image>();
    shopWindow = self->GetComponentInChildren<ShopWindow>(true);
    closeBtn = HudParts::Get<engine::Button>(self, "BtnClose");
    if (shopWindow) shopWindow->Init();
    if (closeBtn) {
        // Keeps a repeated Init from adding a second close listener.
        closeBtn->onClick().RemoveAllListeners();
        engine::Ref<WinShop> me(this);
        closeBtn->onClick().AddListener([me] {
            if (me) me->CloseWindow();
        });
    }
    inited_ = true;
    CloseWindow();
}

void WinShop::CloseWindow() {
    if (shopWindow) shopWindow->gameObject()->SetActive(false);
    if (BG) BG->SetEnabled(false);
}

// With 4 toggles, 0 to 3 pass and -1 or 4 falls back to 0. The shop window is activated before its
// tab is opened.
void WinShop::OpenWindow(int TapNum) {
    // A scene that opens the shop before setting it up still gets a working window.
    if (!inited_) Init();
    // No tab named (the menu's own shop button): the first one.
    if (!shopWindow || TapNum < 0 || TapNum >= static_cast<int>(shopWindow->toggles.size())) TapNum = 0;
    if (BG) BG->SetEnabled(true);
    if (shopWindow) {
        shopWindow->gameObject()->SetActive(true);
        shopWindow->OpenScrollview(TapNum);
    }
}

bool WinShop::isOpen() const {
    return shopWindow && shopWindow->gameObject()->activeSelf();
}
