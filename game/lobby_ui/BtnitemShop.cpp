/*
 * Draws an item product from its row and hands a press to the lobby. Init keeps the cost and
 * reward IDs, looks up the price and the reward, and wires the button last; PushBtn then sends the
 * two IDs to the LobbyManager. The sale itself happens there.
 */
#include "game/lobby_ui/BtnitemShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby_ui/BtnItem.h"
#include "game/profile/DealManager.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(BtnitemShop, "BtnitemShop");

void BtnitemShop::Describe(engine::TypeBuilder<BtnitemShop>&) {}

void BtnitemShop::Init(const DataShopProductRow& row) {
    engine::GameObject* self = gameObject();
    btn = self->GetComponent<engine::Button>();
    icon = HudParts::Get<engine::Image>(self, "icon");
    cnt = HudParts::Get<engine::Text>(self, "cnt");
    costText = HudParts::Get<engine::Text>(self, "cost");
    costIcon = HudParts::Get<engine::Image>(self, "costIcon");
    costID = row.CostID();
    rewardID = row.RewardID();
    GameData* data = GameData::Instance();
    int price = 0;
    // Returns the icon's name and fills price through the argument.
    const std::string costName = DealManager::SearchCostID(costID, price);
    if (costText) costText->SetText(std::to_string(price));
    if (costIcon && data->iconCost)
        if (auto* sprite = data->iconCost->GetSprite(costName)) costIcon->SetSprite(sprite);
    // An item reward names the item in its first value and the number of items in its second.
    const DataRewardRow* reward = data->dataReward.FindID(rewardID);
    if (!reward) {
        engine::Log::Error("BtnitemShop: no reward " + std::to_string(rewardID));
        // Leaves before the listener is added, so on a fresh button a product without a reward
        // shows its price but a press requests nothing.
        return;
    }
    // A reward with Value1 12 and Value2 3 draws item 12's icon with "x3".
    if (cnt) cnt->SetText("x" + std::to_string(reward->Value2()));
    if (icon)
        if (auto* sprite = BtnItem::IconOf(reward->Value1())) icon->SetSprite(sprite);
    if (btn) {
        // Init can run again for another row; old listeners would repeat the request on each
        // press.
        btn->onClick().RemoveAllListeners();
        engine::Ref<BtnitemShop> me(this);
        btn->onClick().AddListener([me] {
            if (me) me->PushBtn();
        });
    }
}

void BtnitemShop::PushBtn() {
    // Without a LobbyManager in the scene, the press requests nothing.
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->TryBuyItemProd(costID, rewardID);
    engine::Log::Info("hihi");
}
