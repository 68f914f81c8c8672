#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

class Furniture;
class MenuSelectFurnitureButton;
class MenuSelectFntBtnPrice;
namespace engine {
class Transform;
}

// The small menu that floats over the selected slot: on a blank, the shop and put-out buttons; on
// a blank with a preview, the buy or check button; on a furniture, put-in and upgrade.
class MenuSelectFurniture : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> targetFnt;
    engine::Ref<MenuSelectFurnitureButton> BtnShop;
    engine::Ref<MenuSelectFurnitureButton> BtnPutOut;
    engine::Ref<MenuSelectFurnitureButton> BtnCheck;
    engine::Ref<MenuSelectFurnitureButton> BtnPutIn;
    engine::Ref<MenuSelectFntBtnPrice> BtnBuy;
    engine::Ref<MenuSelectFntBtnPrice> BtnUpgrade;
    int grade = 0;
    int maxGrade = 0;
    int openCostId = 0;
    std::vector<int> upgradeCostIDs;
    bool isMenuOn = false;

    void Init(std::function<void()> openShop, std::function<void()> putOut, std::function<void()> buy,
              std::function<void()> check, std::function<void()> putIn, std::function<void()> upgrade);
    void SetTargetTrans(Furniture& fnt);
    void OpenBase(Furniture& fnt);
    void OpenFurniture(Furniture& fnt);
    void RollBackOpenBase();
    void ShowBuyBtn(int id);
    void ShowCfmBtn();
    void CloseAll();
    void CloseButtons();
    int DesideUpgradeCost() const;

    static void Describe(engine::TypeBuilder<MenuSelectFurniture>& t);

protected:
    void LateUpdate() override;

private:
    void Follow();
};
