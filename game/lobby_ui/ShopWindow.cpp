/*
 * Pairs the tabs of the shop with its pages and fills the pages with product buttons. Tab, page
 * and grid belong together by index alone, in the order the component searches return them. A tab
 * that is switched on reports to ChangeToggle, which looks up its index and passes it to
 * SelectScrollView, the one place that shows and hides pages. Init has to run first, since the
 * other methods work on the lists it collects.
 */
#include "game/lobby_ui/ShopWindow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/lobby_ui/BtnShop.h"
#include "game/lobby_ui/ShopToggle.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(ShopWindow, "ShopWindow");

void ShopWindow::Describe(engine::TypeBuilder<ShopWindow>&) {}

void ShopWindow::Init() {
    engine::GameObject* self = gameObject();
    toggleGroup = self->GetComponentInChildren<engine::ToggleGroup>(true);
    scrollviewGroup = HudParts::Find(self, "ScrollViewGroup");
    // The three lists are collected afresh on each Init, so a second run does not append the same
    // tabs and pages again and shift the indices.
    toggles.clear();
    scrollRects.clear();
    gridLayoutGroup.clear();
    if (toggleGroup)
        for (ShopToggle* t : toggleGroup->gameObject()->GetComponentsInChildren<ShopToggle>(true)) {
            toggles.emplace_back(t);
            t->shopWindow = this;
            t->Init();
            // Comes after the tab's Init, which is what looks up its Toggle. A tab without one
            // stays in the list, so the indices still match the pages.
            if (t->toggle) t->toggle->SetGroup(toggleGroup.get());
        }
    if (scrollviewGroup)
        for (engine::ScrollRect* s : scrollviewGroup->GetComponentsInChildren<engine::ScrollRect>(true))
            scrollRects.emplace_back(s);
    for (engine::GridLayoutGroup* g : self->GetComponentsInChildren<engine::GridLayoutGroup>(true))
        gridLayoutGroup.emplace_back(g);
    // A mismatch is only logged. The surplus tabs or pages have no partner at their index.
    if (toggles.size() != scrollRects.size())
        engine::Log::Error("Shop Toggle & scroll count is not Matching");

    // Buttons are made once; a second Init keeps them.
    if (!buttons.empty()) return;
    const ShopInfo& shop = GameData::Instance()->shopInfo;
    const auto* prefab = engine::Resources::Load<engine::Prefab>(StaticData::Path_BtnShop);
    for (size_t i = 0; i < scrollRects.size(); ++i) {
        const std::string& page = scrollRects[i]->gameObject()->name();
        const std::vector<DataShopProductRow>* prods = nullptr;
        if (page == "CatJally")
            prods = &shop.catJellyProds;
        else if (page == "SilverVine")
            prods = &shop.catnipProds;
        else if (page == "Bell")
            prods = &shop.bellProds;
        // The page object's name chooses the product list, so renaming a page in the scene leaves
        // it without buttons. The grid is taken at the page's index i, not searched for under the
        // page.
        if (!prods || !prefab || i >= gridLayoutGroup.size() || !gridLayoutGroup[i]) continue;
        for (const DataShopProductRow& row : *prods) {
            engine::GameObject* obj = engine::Instantiate(prefab, gridLayoutGroup[i]->gameObject());
            if (auto* btn = obj ? obj->GetComponent<BtnShop>() : nullptr) {
                btn->Init(row);
                buttons.emplace_back(btn);
            }
        }
    }
}

// Switching the tab on normally selects the page already through ChangeToggle; the direct call
// covers a missing tab. An index no page has, such as 7 with three pages, hides them all.
void ShopWindow::OpenScrollview(int n) {
    if (n >= 0 && n < static_cast<int>(toggles.size()) && toggles[n]) toggles[n]->ActiveToggle();
    SelectScrollView(n);
}

void ShopWindow::ChangeToggle(ShopToggle* tab) {
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i].get() == tab) {
            engine::Log::Info(std::to_string(i));
            SelectScrollView(static_cast<int>(i));
            return;
        }
    engine::Log::Info("No Toggle");
}

// Exactly the page at n becomes active and the rest go inactive; an empty n hides every page.
void ShopWindow::SelectScrollView(std::optional<int> n) {
    for (size_t i = 0; i < scrollRects.size(); ++i)
        if (scrollRects[i]) scrollRects[i]->gameObject()->SetActive(n && *n == static_cast<int>(i));
}

std::optional<int> ShopWindow::shownPage() const {
    for (size_t i = 0; i < scrollRects.size(); ++i)
        if (scrollRects[i] && scrollRects[i]->gameObject()->activeSelf()) return static_cast<int>(i);
    return std::nullopt;
}
