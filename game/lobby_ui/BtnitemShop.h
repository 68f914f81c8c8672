#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/GameData/DataClass/DataShopProduct.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// An item product: the item's picture, how many items it gives and its price. A press asks the
// lobby to sell it (a confirmation, then the deal).
class BtnitemShop : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> cnt;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Image> costIcon;
    int costID = 0;
    int rewardID = 0;

    void Init(const DataShopProductRow& row);
    void PushBtn();

    static void Describe(engine::TypeBuilder<BtnitemShop>& t);
};
