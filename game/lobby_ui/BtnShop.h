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

// A currency shop product: its picture, the amount it gives and its price. A press asks the
// scene's manager to sell it (a confirmation, then the deal).
class BtnShop : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> costIcon;
    engine::Ref<engine::Image> prodIcon;
    engine::Ref<engine::Text> costNum;
    engine::Ref<engine::Text> amount;
    int costID = 0;
    int rewardID = 0;

    void Init(const DataShopProductRow& row);
    void BtnPush();

    static void Describe(engine::TypeBuilder<BtnShop>& t);
};
