/*
 * Shows a piece of shop furniture with its price and starts the purchase. OpenWindow keeps the
 * furniture and cost IDs, and BuyFnt gives the cost to DealManager::RequestDeal with a callback
 * that has the lobby add the piece. The window closes right after the request, whatever its
 * result.
 */
#include "game/lobby_ui/WinPopUpShopFnt.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/MainManager.h"
#include "game/lobby/LobbyFntActions.h"
#include "game/lobby_ui/PopUpNames.h"
#include "game/profile/DealManager.h"

REGISTER_COMPONENT(WinPopUpShopFnt, "WinPopUpShopFnt");

void WinPopUpShopFnt::Describe(engine::TypeBuilder<WinPopUpShopFnt>& t) {
    t.Inherits<WinPopUp>();
}

void WinPopUpShopFnt::Init() {
    btnCcl = Part<engine::Button>("BtnCcl");
    btnBuy = Part<engine::Button>("BtnBuy");
    fntIcon = Part<engine::Image>("fntIcon");
    if (btnBuy) {
        textCost = HudParts::Get<engine::Text>(btnBuy->gameObject(), "cost");
        costIcon = HudParts::Get<engine::Image>(btnBuy->gameObject(), "costIcon");
    }
    engine::Ref<WinPopUpShopFnt> self(this);
    if (btnCcl)
        OnClick(btnCcl.get(), [self] {
            if (self) self->CloseWindow();
        });
    if (btnBuy)
        OnClick(btnBuy.get(), [self] {
            if (self) self->BuyFnt();
        });
    Show(false);
}

void WinPopUpShopFnt::OpenWindow(int id) {
    fntID = id;
    // Cleared first, so an unknown id leaves 0 and BuyFnt refuses it instead of charging the cost
    // of an earlier piece.
    buyCostID = 0;
    GameData* data = GameData::Instance();
    if (const DataFurnitureRow* row = data->dataFurniture.FindID(id)) {
        // Shop pieces are shown at grade 1, in the name-plus-grade form: "Sofa" gives "Sofa1".
        SetSprite(fntIcon.get(), data->iconFnt, row->Name() + "1");
        buyCostID = row->BuyCostiD();
    }
    if (const DatacostRow* cost = data->dataCost.FindID(buyCostID)) {
        if (textCost) textCost->SetText(std::to_string(cost->Value()));
        SetSprite(costIcon.get(), data->iconCost, PopUpNames::Of(static_cast<CostType>(cost->CostType())));
    }
    Show(true);
}

void WinPopUpShopFnt::BuyFnt() {
    if (fntID == 0 || buyCostID == 0) return;
    auto* main = FindInScene<MainManager>("LobbyManager");
    // CloseWindow below zeroes fntID, so the callback carries its own copy and still knows the
    // piece if it runs later.
    const int id = fntID;
    engine::Ref<WinPopUpShopFnt> self(this);
    DealManager::RequestDeal(main, buyCostID, [self, id] {
        if (!self) return;
        if (auto* lobby = self->FindInScene<LobbyFntActions>("LobbyManager")) lobby->BuyInvenFnt(id);
    });
    CloseWindow();
}

void WinPopUpShopFnt::CloseWindow() {
    fntID = 0;
    buyCostID = 0;
    Show(false);
}
