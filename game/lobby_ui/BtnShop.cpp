/*
 * Shows a currency product and passes a press to the manager of the running scene. Init copies the
 * cost and reward IDs out of the row, so the row need not outlive the call, and BtnPush works from
 * those two IDs alone. Paying and granting are left to the manager.
 */
#include "game/lobby_ui/BtnShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/lobby/LobbyManager.h"
#include "game/profile/DealManager.h"
#include "game/stage/GameManager.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(BtnShop, "BtnShop");

void BtnShop::Describe(engine::TypeBuilder<BtnShop>&) {}

namespace {
// Whatever is missing, be it image, atlas or sprite, the picture stays as it was.
void SetAtlasSprite(engine::Image* image, const engine::SpriteAtlas* atlas, const std::string& name) {
    if (!image || !atlas) return;
    if (auto* sprite = atlas->GetSprite(name)) image->SetSprite(sprite);
}
}  // namespace

// Each part is tested before use, so a button lacking one text or icon still gets the others and
// its press.
void BtnShop::Init(const DataShopProductRow& row) {
    engine::GameObject* self = gameObject();
    btn = self->GetComponent<engine::Button>();
    costIcon = HudParts::Get<engine::Image>(self, "CostIcon");
    prodIcon = HudParts::Get<engine::Image>(self, "ProductIcon");
    costNum = HudParts::Get<engine::Text>(self, "CostText");
    amount = HudParts::Get<engine::Text>(self, "AmountText");
    costID = row.CostID();
    rewardID = row.RewardID();
    GameData* data = GameData::Instance();
    SetAtlasSprite(prodIcon.get(), data->iconProd, row.IconName());
    int price = 0;
    const std::string costName = DealManager::SearchCostID(costID, price);
    if (costNum) costNum->SetText(std::to_string(price));
    SetAtlasSprite(costIcon.get(), data->iconCost, costName);
    // Starts at 0, so the label reads "x0" if the lookup leaves it untouched.
    int value1 = 0;
    DealManager::SearchRewardID(rewardID, value1);
    if (amount) amount->SetText("x" + std::to_string(value1));
    if (btn) {
        // Keeps a repeated Init from stacking listeners, which would request the sale twice for
        // one press.
        btn->onClick().RemoveAllListeners();
        engine::Ref<BtnShop> me(this);
        btn->onClick().AddListener([me] {
            if (me) me->BtnPush();
        });
    }
}

void BtnShop::BtnPush() {
    engine::Log::Info("asdfgh");
    engine::Scene* scene = gameObject()->scene();
    // The scene's name picks the seller. In "Lobby" the press ends here even when no LobbyManager
    // is found; elsewhere it goes to the GameManager.
    if (scene && scene->name() == "Lobby") {
        if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->TryBuyShopProd(costID, rewardID);
        return;
    }
    if (GameManager* gm = GameManager::Of(*gameObject())) gm->TryBuyShopstuff(costID, rewardID);
}
