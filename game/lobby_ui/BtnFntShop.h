#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/profile/FurnitureInfo.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// A furniture of the shop: its picture and price, locked under a shade until the player has
// unlocked it. A press previews it in the selected empty slot, or opens its pop-up without one.
class BtnFntShop : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Button> btnInfo;
    engine::Ref<engine::Button> btnPurchase;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::GameObject> shade;
    engine::Ref<engine::GameObject> newMark;
    engine::Ref<engine::Image> moneyIcon;
    engine::Ref<engine::Text> costText;
    FurnitureInfo fntInfo;

    int ID() const { return fntInfo.id; }
    bool isOpened() const;

    void Init(const FurnitureInfo& record);
    void OpenShowBtn();
    void NewOpenShowBtn();
    void BtnPush();
    void PopFntInfo();

    static void Describe(engine::TypeBuilder<BtnFntShop>& t);
};
