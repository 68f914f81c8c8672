/*
 * Fills one shop slot from the product and reward tables and carries a press through to a paid
 * deal. Init finds the child parts, draws the offer and wires the press to BuyProduct, which asks
 * through the lobby UI when there is one. The deal's callback then records the sale under part and
 * slot and calls SoldOut. Init leaves part and slot alone, so they must be set from outside before
 * a purchase.
 */
#include "game/lobby_ui/BtnNewShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/RewardType.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby_ui/LobbyUIManager.h"
#include "game/lobby_ui/WinItemInven.h"
#include "game/profile/DealManager.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(BtnNewShop, "BtnNewShop");

void BtnNewShop::Describe(engine::TypeBuilder<BtnNewShop>&) {}

namespace {
// A null image, a null atlas or an unknown sprite name leaves the present picture in place.
void SetAtlasSprite(engine::Image* image, const engine::SpriteAtlas* atlas, const std::string& name) {
    if (!image || !atlas) return;
    if (auto* sprite = atlas->GetSprite(name)) image->SetSprite(sprite);
}
}  // namespace

void BtnNewShop::Init(int prodNum_, int stateNum) {
    prodNum = prodNum_;
    engine::GameObject* self = gameObject();
    engine::GameObject* face = HudParts::Find(self, "Button");
    btn = face ? face->GetComponent<engine::Button>() : nullptr;
    panSold = HudParts::Find(self, "PanSold");
    text = HudParts::Get<engine::Text>(self, "Text");
    prodIcon = HudParts::Get<engine::Image>(self, "ProductIcon");
    costIcon = HudParts::Get<engine::Image>(self, "CostIcon");
    costText = HudParts::Get<engine::Text>(self, "CostText");
    // A slot can be filled again, so the previous offer's cover and flag are cleared before the
    // new state is applied at the end.
    if (panSold) panSold->SetActive(false);
    sold_ = false;

    GameData* data = GameData::Instance();
    const DataShopProductRow* row = data->dataShopProduct.FindID(prodNum);
    const DataRewardRow* reward = row ? data->dataReward.FindID(row->RewardID()) : nullptr;
    if (!row || !reward) {
        // A list naming a product that is not there: the slot stays empty rather than sell nothing.
        engine::Log::Error("Can't Find shop product " + std::to_string(prodNum));
        self->SetActive(false);
        return;
    }
    costID = row->CostID();
    rewardID = row->RewardID();
    SetAtlasSprite(prodIcon.get(), data->iconProd, row->IconName());
    int price = 0;
    // The call gives two results: the returned name is the key of the cost icon, and price is
    // filled through the argument.
    const std::string costName = DealManager::SearchCostID(costID, price);
    if (costText) costText->SetText(std::to_string(price));
    SetAtlasSprite(costIcon.get(), data->iconCost, costName);
    // An item reward counts in its second value, a currency in its first.
    const bool isItem = static_cast<RewardType>(reward->RewardType()) == RewardType::Item;
    // With Value1 7 and Value2 3, an item reward shows "x3" and a currency reward "x7".
    if (text) text->SetText("x" + std::to_string(isItem ? reward->Value2() : reward->Value1()));

    if (btn) {
        // Without this, a second Init would leave two listeners and one press would call
        // BuyProduct twice.
        btn->onClick().RemoveAllListeners();
        btn->SetInteractable(true);
        engine::Ref<BtnNewShop> me(this);
        btn->onClick().AddListener([me] {
            if (!me) return;
            AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
            me->BuyProduct();
        });
    }
    // Comes last because the wiring above makes the button interactable again, which would undo
    // SoldOut.
    if (stateNum == 1) SoldOut();
}

void BtnNewShop::SoldOut() {
    sold_ = true;
    if (panSold) panSold->SetActive(true);
    if (btn) btn->SetInteractable(false);
}

void BtnNewShop::BuyProduct() {
    // costID is 0 until Init has found a product, so an unfilled slot can't start a deal.
    if (sold_ || costID == 0) return;
    engine::Ref<BtnNewShop> me(this);
    // Paying, granting and the sold mark are one action of the deal: one save.
    auto buy = [me] {
        // Checked again because the player's answer comes later, when the offer may already have
        // been sold.
        if (!me || me->sold_) return;
        LobbyManager* lobby = LobbyManager::Of(*me->gameObject());
        DealManager::RequestDeal(lobby, me->costID, me->rewardID, [me] {
            if (!me) return;
            UserInfoManager::Instance()->SoldShopProd(me->part, me->slot);
            me->SoldOut();
            const DataRewardRow* reward = GameData::Instance()->dataReward.FindID(me->rewardID);
            LobbyUIManager* ui = LobbyUIManager::Of(*me->gameObject());
            if (reward && ui && ui->winItemInven &&
                static_cast<RewardType>(reward->RewardType()) == RewardType::Item)
                ui->winItemInven->AddItem(reward->Value1(), reward->Value2());
        });
    };
    // With no lobby UI there is nobody to ask, so the purchase runs straight away.
    if (LobbyUIManager* ui = LobbyUIManager::Of(*gameObject()))
        ui->PopShopProd(costID, rewardID, std::move(buy));
    else
        buy();
}
