/*
 * Shows one piece of furniture from the inventory, with its sale value and the price of its next
 * grade, and passes sell and upgrade presses on to the lobby. instID links the steps: OpenWindow
 * sets it, UpdateInfo looks the piece up by it, and CloseWindow sets it back to 0 for none. The
 * piece is looked up anew on each refresh, so UpdateInfo after an upgrade shows the profile's
 * present state.
 */
#include "game/lobby_ui/WinPopUpInvenFnt.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/CostType.h"
#include "game/foundation/RewardType.h"
#include "game/lobby/LobbyFntActions.h"
#include "game/lobby_ui/PopUpNames.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(WinPopUpInvenFnt, "WinPopUpInvenFnt");

void WinPopUpInvenFnt::Describe(engine::TypeBuilder<WinPopUpInvenFnt>& t) {
    t.Inherits<WinPopUp>();
}

namespace {
// One reward row sets the sale value shown for every piece, whatever its kind or grade.
constexpr int kSellReward = 9001;
constexpr int kMaxText = 430;
}  // namespace

void WinPopUpInvenFnt::Init() {
    btnSell = Part<engine::Button>("BtnSell");
    btnUpgrade = Part<engine::Button>("BtnUpgrade");
    btnCcl = Part<engine::Button>("BtnCcl");
    fntIcon = Part<engine::Image>("fntIcon");
    if (btnSell) {
        textSell = HudParts::Get<engine::Text>(btnSell->gameObject(), "cost");
        sellIcon = HudParts::Get<engine::Image>(btnSell->gameObject(), "costIcon");
    }
    if (btnUpgrade) {
        textUpgrade = HudParts::Get<engine::Text>(btnUpgrade->gameObject(), "cost");
        costicon = HudParts::Get<engine::Image>(btnUpgrade->gameObject(), "costIcon");
        maxUpgradeCover = HudParts::Find(btnUpgrade->gameObject(), "maxCover");
        if (!maxUpgradeCover) engine::Log::Error("Can't Find maxCover");
    }
    if (maxUpgradeCover) maxUpgradeCover->SetActive(false);
    engine::Ref<WinPopUpInvenFnt> self(this);
    if (btnSell)
        OnClick(btnSell.get(), [self] {
            if (self) self->SellFnt();
        });
    if (btnUpgrade)
        OnClick(btnUpgrade.get(), [self] {
            if (self) self->UpgradeFnt();
        });
    if (btnCcl)
        OnClick(btnCcl.get(), [self] {
            if (self) self->CloseWindow();
        });
    Show(false);
}

void WinPopUpInvenFnt::OpenWindow(int instId) {
    Show(true);
    // UpdateInfo returns at once on 0, so the ID must be set before the call.
    instID = instId;
    UpdateInfo();
}

void WinPopUpInvenFnt::UpdateInfo() {
    if (instID == 0) return;
    GameData* data = GameData::Instance();
    if (const DataRewardRow* sale = data->dataReward.FindID(kSellReward)) {
        if (textSell) textSell->SetText(std::to_string(sale->Value1()));
        SetSprite(sellIcon.get(), data->iconCost,
                  PopUpNames::Of(static_cast<RewardType>(sale->RewardType())));
    }
    const FurnitureInfo* info = UserInfoManager::Instance()->FindFntInfoInInvenByInstID(instID);
    const DataFurnitureRow* row = info ? data->dataFurniture.FindID(info->id) : nullptr;
    if (!row) {
        engine::Log::Error("No Furniture!");
        return;
    }
    // The grade is part of the sprite name: a row named "Sofa" at grade 2 uses "Sofa2".
    SetSprite(fntIcon.get(), data->iconFnt, row->Name() + std::to_string(info->grade));
    // At the top grade there is no next price, so the button is locked under its cover and shows
    // the kMaxText label instead.
    if (info->grade >= row->MaxGrade()) {
        if (textUpgrade) textUpgrade->SetText(data->GetNationLanguage(kMaxText));
        if (btnUpgrade) btnUpgrade->SetInteractable(false);
        if (maxUpgradeCover) maxUpgradeCover->SetActive(true);
        SetActive(costicon.get(), false);
        return;
    }
    // Undoes the top-grade state, as the same window may have shown a finished piece before.
    if (maxUpgradeCover) maxUpgradeCover->SetActive(false);
    const int costIDs[] = {row->UpgradeCostID1(), row->UpgradeCostID2(), row->UpgradeCostID3(),
                           row->UpgradeCostID4(), row->UpgradeCostID5(), row->UpgradeCostID6()};
    // UpgradeCostID1 is the price of leaving grade 1, so the index is the grade less one: grade 3
    // reads costIDs[2]. Grades outside 1 to 6 give 0 and never index the array.
    upgradeCostID = info->grade >= 1 && info->grade <= 6 ? costIDs[info->grade - 1] : 0;
    if (btnUpgrade) btnUpgrade->SetInteractable(true);
    if (const DatacostRow* cost = data->dataCost.FindID(upgradeCostID)) {
        if (textUpgrade) textUpgrade->SetText(std::to_string(cost->Value()));
        SetActive(costicon.get(), true);
        SetSprite(costicon.get(), data->iconCost, PopUpNames::Of(static_cast<CostType>(cost->CostType())));
    }
}

void WinPopUpInvenFnt::SellFnt() {
    engine::Log::Info("Sell");
    if (auto* lobby = FindInScene<LobbyFntActions>("LobbyManager")) lobby->SellInvenFnt(instID);
}

// The upgrade itself is left to the lobby; the refresh after it picks up the grade, price and
// picture that now apply. If the window was closed during the call, instID is 0 and UpdateInfo
// does nothing.
void WinPopUpInvenFnt::UpgradeFnt() {
    engine::Log::Info("UpgradeFnt");
    if (auto* lobby = FindInScene<LobbyFntActions>("LobbyManager")) lobby->UpgradeInvenFnt(instID);
    UpdateInfo();
}

void WinPopUpInvenFnt::CloseWindow() {
    Show(false);
    instID = 0;
}
