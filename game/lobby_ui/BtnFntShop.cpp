/*
 * Shows one furniture of the shop with its price and passes a press to the lobby. Init looks up
 * the row, its cost and the sprites, then leaves the entry locked; OpenShowBtn or NewOpenShowBtn
 * has to follow to unlock it. The locked state has no field of its own: it is read back from the
 * main button.
 */
#include "game/lobby_ui/BtnFntShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/AudioManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby_ui/PopUpNames.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(BtnFntShop, "BtnFntShop")

void BtnFntShop::Describe(engine::TypeBuilder<BtnFntShop>&) {}

void BtnFntShop::Init(const FurnitureInfo& record) {
    engine::GameObject* self = gameObject();
    // Only the ID is taken over; the other fields of the record are dropped.
    fntInfo = FurnitureInfo(record.id);
    btn = self->GetComponent<engine::Button>();
    btnInfo = HudParts::Get<engine::Button>(self, "BtnInfo");
    btnPurchase = HudParts::Get<engine::Button>(self, "BtnPurchase");
    Icon = HudParts::Get<engine::Image>(self, "Icon");
    shade = HudParts::Find(self, "Shade");
    newMark = HudParts::Find(self, "New");
    // The price parts sit under the purchase button, so without it no price is shown.
    if (btnPurchase) {
        moneyIcon = HudParts::Get<engine::Image>(btnPurchase->gameObject(), "CostIcon");
        costText = HudParts::Get<engine::Text>(btnPurchase->gameObject(), "Text");
    }
    GameData* data = GameData::Instance();
    const DataFurnitureRow* row = data->dataFurniture.FindID(record.id);
    // The shop shows the picture of grade 1, so a row "Sofa" asks for "Sofa1".
    if (row && Icon && data->iconFnt)
        if (auto* sprite = data->iconFnt->GetSprite(row->Name() + "1")) Icon->SetSprite(sprite);
    // Locked until the furniture is registered.
    if (shade) shade->SetActive(true);
    if (newMark) newMark->SetActive(false);
    if (btn) btn->SetInteractable(false);
    if (btnPurchase) btnPurchase->SetInteractable(false);
    // A missing furniture row counts as a missing cost, and the price and its icon stay untouched.
    if (const DatacostRow* cost = row ? data->dataCost.FindID(row->BuyCostiD()) : nullptr) {
        if (costText) costText->SetText(std::to_string(cost->Value()));
        if (moneyIcon && data->iconCost)
            if (auto* sprite =
                    data->iconCost->GetSprite(PopUpNames::Of(static_cast<CostType>(cost->CostType()))))
                moneyIcon->SetSprite(sprite);
    }
    engine::Ref<BtnFntShop> me(this);
    // Both buttons lead to BtnPush, so pressing the price does the same as pressing the picture.
    for (engine::Button* b : {btn.get(), btnPurchase.get()}) {
        if (!b) continue;
        b->onClick().RemoveAllListeners();
        b->onClick().AddListener([me] {
            if (me) me->BtnPush();
        });
    }
    if (btnInfo) {
        btnInfo->onClick().RemoveAllListeners();
        btnInfo->onClick().AddListener([me] {
            if (me) me->PopFntInfo();
        });
    }
}

bool BtnFntShop::isOpened() const {
    // Anything that switches btn's interactable flag also changes what counts as unlocked; without
    // btn the entry stays locked.
    return btn && btn->interactable();
}

void BtnFntShop::OpenShowBtn() {
    if (shade) shade->SetActive(false);
    if (btn) btn->SetInteractable(true);
    if (btnPurchase) btnPurchase->SetInteractable(true);
}

void BtnFntShop::NewOpenShowBtn() {
    OpenShowBtn();
    if (newMark) newMark->SetActive(true);
}

void BtnFntShop::BtnPush() {
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    // One press is enough to clear the mark, whatever the lobby then does with it.
    if (newMark) newMark->SetActive(false);
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->PuBtnShopFnt(fntInfo, true);
    engine::Log::Info(gameObject()->name());
}

void BtnFntShop::PopFntInfo() {
    engine::Log::Info("infoBtn");
}
