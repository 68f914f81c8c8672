#pragma once
#include "engine/core/Ref.h"
#include "game/lobby_ui/WinPopUp.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// A furniture of the inventory: sell it, or upgrade it while it is below its top grade.
class WinPopUpInvenFnt : public WinPopUp {
public:
    engine::Ref<engine::Button> btnSell;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Button> btnCcl;
    engine::Ref<engine::Image> fntIcon;
    engine::Ref<engine::Text> textSell;
    engine::Ref<engine::Image> sellIcon;
    engine::Ref<engine::Text> textUpgrade;
    engine::Ref<engine::Image> costicon;
    engine::Ref<engine::GameObject> maxUpgradeCover;
    int instID = 0;
    int upgradeCostID = 0;

    void Init() override;
    void OpenWindow(int instId);
    void UpdateInfo();
    void SellFnt();
    void UpgradeFnt();
    void CloseWindow() override;

    static void Describe(engine::TypeBuilder<WinPopUpInvenFnt>& t);
};
