/*
 * Lists the item products of the shop table as buttons in a grid and shows or hides the window
 * around them. Init must run first: it finds the parts, makes the buttons and leaves the window
 * closed. After that OpenWindow and CloseWindow switch only the shade and the panel, whose active
 * state is the sole record of being open.
 */
#include "game/lobby_ui/WinItemShop.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/lobby_ui/BtnitemShop.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(WinItemShop, "WinItemShop");

void WinItemShop::Describe(engine::TypeBuilder<WinItemShop>&) {}

void WinItemShop::Init(std::function<void()> close) {
    close_ = std::move(close);
    engine::GameObject* self = gameObject();
    Bg = self->GetComponent<engine::Image>();
    window = HudParts::Find(self, "Window");
    grid = HudParts::Find(self, "Grid");
    if (auto* closeBtn = HudParts::Get<engine::Button>(self, "BtnClose")) {
        // Clearing first keeps a single listener after repeated set-up. The lambda holds a Ref and
        // tests it, so a press does nothing once the window is gone.
        closeBtn->onClick().RemoveAllListeners();
        engine::Ref<WinItemShop> me(this);
        closeBtn->onClick().AddListener([me] {
            if (me) me->CloseWindow();
        });
    }
    // Buttons are made once; a second Init keeps them.
    if (btns.empty())
        for (const DataShopProductRow& row : GameData::Instance()->shopInfo.ItemProds) AddBtns(row);
    if (Bg) Bg->SetEnabled(false);
    if (window) window->SetActive(false);
}

void WinItemShop::AddBtns(const DataShopProductRow& row) {
    const auto* prefab = engine::Resources::Load<engine::Prefab>(StaticData::Path_BtnItemShop);
    // Without a prefab or a grid the product is logged and skipped; Init carries on with the next
    // row.
    if (!prefab || !grid) {
        engine::Log::Error("Can't Find " + StaticData::Path_BtnItemShop);
        return;
    }
    engine::GameObject* obj = engine::Instantiate(prefab, grid.get());
    if (auto* btn = obj ? obj->GetComponent<BtnitemShop>() : nullptr) {
        btn->Init(row);
        btns.emplace_back(btn);
    }
}

void WinItemShop::OpenWindow() {
    if (Bg) Bg->SetEnabled(true);
    if (window) window->SetActive(true);
}

void WinItemShop::CloseWindow() {
    // Taken before the panel is hidden, since isOpen reads the panel itself. Closing an already
    // closed window therefore does not run the callback.
    const bool wasOpen = isOpen();
    if (Bg) Bg->SetEnabled(false);
    if (window) window->SetActive(false);
    if (wasOpen && close_) close_();
}

bool WinItemShop::isOpen() const {
    return window && window->activeSelf();
}
