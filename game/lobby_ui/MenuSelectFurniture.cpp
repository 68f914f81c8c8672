/*
 * Drives a set of buttons that follow one furniture object on screen and change with what the
 * player is doing. Init must run first: it finds the buttons by name and hands them their actions.
 * OpenBase or OpenFurniture then picks the target and the starting buttons, ShowBuyBtn and
 * ShowCfmBtn swap them during a preview, and RollBackOpenBase goes back to the shop and put-out
 * pair. CloseAll ends the session by dropping the target and clearing isMenuOn, whereas
 * CloseButtons hides the buttons and leaves both as they are.
 */
#include "game/lobby_ui/MenuSelectFurniture.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/GameData/GameData.h"
#include "game/lobby/Furniture.h"
#include "game/lobby_ui/MenuSelectFntBtnPrice.h"
#include "game/lobby_ui/MenuSelectFurnitureButton.h"

REGISTER_COMPONENT(MenuSelectFurniture, "MenuSelectFurniture")

void MenuSelectFurniture::Describe(engine::TypeBuilder<MenuSelectFurniture>&) {}

namespace {

// Gives the first T below root with this name, or null after an error line. The methods below
// check a button before using it, so a prefab lacking one still gets the others.
template <class T>
T* ButtonNamed(engine::GameObject* root, const char* name) {
    for (auto* b : root->GetComponentsInChildren<T>(true))
        if (b->gameObject()->name() == name) return b;
    engine::Log::Error(std::string("Can't Find ") + name);
    return nullptr;
}

// The grade's upgrade price: the cost columns are one per grade, 1 to 6.
std::vector<int> UpgradeCosts(const DataFurnitureRow& row) {
    return {row.UpgradeCostID1(), row.UpgradeCostID2(), row.UpgradeCostID3(),
            row.UpgradeCostID4(), row.UpgradeCostID5(), row.UpgradeCostID6()};
}

}  // namespace

void MenuSelectFurniture::Init(std::function<void()> openShop, std::function<void()> putOut,
                               std::function<void()> buy, std::function<void()> check,
                               std::function<void()> putIn, std::function<void()> upgrade) {
    engine::GameObject* self = gameObject();
    BtnShop = ButtonNamed<MenuSelectFurnitureButton>(self, "BtnShop");
    BtnPutOut = ButtonNamed<MenuSelectFurnitureButton>(self, "BtnPutOut");
    BtnCheck = ButtonNamed<MenuSelectFurnitureButton>(self, "BtnCheck");
    BtnPutIn = ButtonNamed<MenuSelectFurnitureButton>(self, "BtnPutIn");
    BtnBuy = ButtonNamed<MenuSelectFntBtnPrice>(self, "BtnBuy");
    BtnUpgrade = ButtonNamed<MenuSelectFntBtnPrice>(self, "BtnUpgrade");
    engine::Ref<MenuSelectFurniture> me(this);
    // The action comes first, then the buttons go. The menu is held through a Ref and tested after
    // the action, since the action may have destroyed it. The closing step leaves isMenuOn alone,
    // so RollBackOpenBase can still bring the shop and put-out buttons back.
    auto thenClose = [me](std::function<void()> action) {
        return [me, action] {
            if (action) action();
            if (me) me->CloseButtons();
        };
    };
    if (BtnShop) BtnShop->Init(thenClose(std::move(openShop)));
    if (BtnPutOut) BtnPutOut->Init(thenClose(std::move(putOut)));
    if (BtnCheck) BtnCheck->Init(std::move(check));
    if (BtnBuy) BtnBuy->Init(std::move(buy));
    if (BtnPutIn) BtnPutIn->Init(std::move(putIn));
    if (BtnUpgrade) BtnUpgrade->Init(std::move(upgrade));
    targetFnt = nullptr;
    isMenuOn = false;
}

void MenuSelectFurniture::LateUpdate() {
    if (targetFnt) Follow();
}

// Runs from LateUpdate and also from SetTargetTrans, so the menu is moved to a new target before
// its buttons appear. Without a canvas the raw screen point is used.
void MenuSelectFurniture::Follow() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !targetFnt) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(targetFnt->position());
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    const engine::Vector2 at =
        canvas ? canvas->ScreenToCanvas({screen.x, screen.y}) : engine::Vector2{screen.x, screen.y};
    transform()->SetPosition({at.x, at.y, 0});
}

void MenuSelectFurniture::SetTargetTrans(Furniture& fnt) {
    targetFnt = fnt.transform();
    Follow();
}

void MenuSelectFurniture::OpenBase(Furniture& fnt) {
    CloseButtons();
    isMenuOn = true;
    SetTargetTrans(fnt);
    if (BtnShop) BtnShop->ShowBtn();
    if (BtnPutOut) BtnPutOut->ShowBtn();
}

void MenuSelectFurniture::OpenFurniture(Furniture& fnt) {
    CloseButtons();
    upgradeCostIDs.clear();
    isMenuOn = true;
    SetTargetTrans(fnt);
    grade = fnt.grade();
    // Zero stands until a row is found: with no row, DesideUpgradeCost returns 0 for any grade
    // instead of using the limits of the furniture opened before.
    maxGrade = 0;
    if (const DataFurnitureRow* row = GameData::Instance()->dataFurniture.FindID(fnt.ID())) {
        upgradeCostIDs = UpgradeCosts(*row);
        maxGrade = row->MaxGrade();
    }
    if (BtnPutIn) BtnPutIn->ShowBtn();
    if (BtnUpgrade) BtnUpgrade->ShowBtn(DesideUpgradeCost());
}

// At grade 3 of 6 the cost is element 2, the UpgradeCostID3 column; at grade 6 of 6 the first
// check returns 0.
int MenuSelectFurniture::DesideUpgradeCost() const {
    if (grade >= maxGrade) return 0;
    // A grade outside the cost columns has no price: the button shows it cannot be upgraded.
    if (grade < 1 || static_cast<size_t>(grade) > upgradeCostIDs.size()) return 0;
    return upgradeCostIDs[static_cast<size_t>(grade - 1)];
}

void MenuSelectFurniture::ShowCfmBtn() {
    if (BtnShop) BtnShop->HideBtn();
    if (BtnPutOut) BtnPutOut->HideBtn();
    if (BtnBuy) BtnBuy->HideBtn();
    if (BtnCheck) BtnCheck->ShowBtn();
}

void MenuSelectFurniture::ShowBuyBtn(int id) {
    if (BtnShop) BtnShop->HideBtn();
    if (BtnPutOut) BtnPutOut->HideBtn();
    if (BtnCheck) BtnCheck->HideBtn();
    const DataFurnitureRow* row = GameData::Instance()->dataFurniture.FindID(id);
    openCostId = row ? row->BuyCostiD() : 0;
    if (BtnBuy) {
        // The price of another preview replaces the last one's.
        BtnBuy->HideBtn();
        BtnBuy->ShowBtn(openCostId);
    }
}

// Does nothing once CloseAll has cleared isMenuOn, so a late call cannot bring buttons back on a
// closed menu.
void MenuSelectFurniture::RollBackOpenBase() {
    engine::Log::Info(isMenuOn ? "True" : "False");
    if (!isMenuOn) return;
    if (BtnBuy) BtnBuy->HideBtn();
    if (BtnCheck) BtnCheck->HideBtn();
    if (BtnShop) BtnShop->ShowBtn();
    if (BtnPutOut) BtnPutOut->ShowBtn();
}

void MenuSelectFurniture::CloseButtons() {
    // The list needs one element type, hence the casts of the two price buttons; a null stays null
    // through them and is skipped.
    for (MenuSelectFurnitureButton* b : {BtnShop.get(), BtnPutOut.get(), BtnCheck.get(), BtnPutIn.get(),
                                         static_cast<MenuSelectFurnitureButton*>(BtnBuy.get()),
                                         static_cast<MenuSelectFurnitureButton*>(BtnUpgrade.get())})
        if (b) b->HideBtn();
}

void MenuSelectFurniture::CloseAll() {
    targetFnt = nullptr;
    CloseButtons();
    isMenuOn = false;
}
