#pragma once
#include "engine/core/Ref.h"
#include "game/lobby_ui/WinPopUp.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// A furniture of the shop with its price; buying puts it into the inventory.
class WinPopUpShopFnt : public WinPopUp {
public:
    engine::Ref<engine::Button> btnCcl;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Image> fntIcon;
    engine::Ref<engine::Text> textCost;
    engine::Ref<engine::Image> costIcon;
    int fntID = 0;
    int buyCostID = 0;

    void Init() override;
    void OpenWindow(int id);
    void BuyFnt();
    void CloseWindow() override;

    static void Describe(engine::TypeBuilder<WinPopUpShopFnt>& t);
};
