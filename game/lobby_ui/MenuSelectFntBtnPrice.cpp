/*
 * Fills a menu button from a cost row, switching between a payable look and a maxed one. Init
 * looks up the child widgets before handing the action to the base class, and ShowBtn(int) then
 * sets every widget in both branches, so the button can be reused for another id.
 */
#include "game/lobby_ui/MenuSelectFntBtnPrice.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/CostType.h"
#include "game/lobby_ui/PopUpNames.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(MenuSelectFntBtnPrice, "MenuSelectFntBtnPrice")

void MenuSelectFntBtnPrice::Describe(engine::TypeBuilder<MenuSelectFntBtnPrice>& t) {
    t.Inherits<MenuSelectFurnitureButton>();
}

namespace {
constexpr int kMaxText = 430;
}

void MenuSelectFntBtnPrice::Init(std::function<void()> action) {
    costIcon = HudParts::Get<engine::Image>(gameObject(), "costIcon");
    cost = HudParts::Get<engine::Text>(gameObject(), "cost");
    cover = HudParts::Find(gameObject(), "cover");
    MenuSelectFurnitureButton::Init(std::move(action));
}

void MenuSelectFntBtnPrice::ShowBtn(int id) {
    ShowBtn();
    GameData* data = GameData::Instance();
    // Id 0 skips the lookup and, like an id without a row, leaves row null, which leads to the
    // maxed state below.
    const DatacostRow* row = id != 0 ? data->dataCost.FindID(id) : nullptr;
    if (row) {
        if (cost) cost->SetText(std::to_string(row->Value()));
        if (costIcon) {
            costIcon->gameObject()->SetActive(true);
            // The icon keeps its earlier sprite when the atlas or the named sprite is missing.
            if (data->iconCost)
                if (auto* sprite =
                        data->iconCost->GetSprite(PopUpNames::Of(static_cast<CostType>(row->CostType()))))
                    costIcon->SetSprite(sprite);
        }
        // Undoes what an earlier maxed call left behind.
        if (button) button->SetInteractable(true);
        if (cover) cover->SetActive(false);
        return;
    }
    if (button) button->SetInteractable(false);
    if (cost) cost->SetText(data->GetNationLanguage(kMaxText));
    if (costIcon) costIcon->gameObject()->SetActive(false);
    if (cover) cover->SetActive(true);
}
