/*
 * Fills a grid with a furniture button for each table row, then unlocks those whose IDs the
 * player's profile has registered. Init sets up the base window before any button is made, because
 * AddBtns needs the grid. Later unlocks reach a button by ID through ButtonOf.
 */
#include "game/lobby_ui/WinFntShop.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/lobby_ui/BtnFntShop.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(WinFntShop, "WinFntShop")

void WinFntShop::Describe(engine::TypeBuilder<WinFntShop>& t) {
    t.Inherits<FntWindow>();
}

void WinFntShop::Init(std::function<void()> close) {
    InitWindow(std::move(close));
    // Buttons are made once; a second Init keeps them.
    if (btns.empty())
        for (const DataFurnitureRow& row : GameData::Instance()->dataFurniture.list)
            AddBtns(FurnitureInfo(row._ID));
    // Runs on each Init, also when the buttons already exist, so IDs registered since the last one
    // get unlocked too.
    OpenProduct();
}

void WinFntShop::OpenProduct() {
    for (int id : UserInfoManager::Instance()->registerFntIDs()) ShowBtnFntShop(id);
}

void WinFntShop::AddBtns(const FurnitureInfo& record) {
    const auto* prefab = engine::Resources::Load<engine::Prefab>(StaticData::Path_BtnFntShop);
    if (!prefab || !grid) {
        engine::Log::Error("Can't Find " + StaticData::Path_BtnFntShop);
        return;
    }
    engine::GameObject* obj = engine::Instantiate(prefab, grid.get());
    if (auto* btn = obj ? obj->GetComponent<BtnFntShop>() : nullptr) {
        btn->Init(record);
        btns.emplace_back(btn);
    }
    // The grid is fitted to the number of buttons held, also when the last prefab yielded none.
    FitGrid(btns.size());
}

// Linear search that skips emptied refs. Null means no button has this ID, and both show methods
// then do nothing.
BtnFntShop* WinFntShop::ButtonOf(int id) const {
    for (const auto& b : btns)
        if (b && b->ID() == id) return b.get();
    return nullptr;
}

void WinFntShop::ShowBtnFntShop(int id) {
    if (BtnFntShop* btn = ButtonOf(id)) btn->OpenShowBtn();
}

void WinFntShop::NewShowBtnFntShop(int id) {
    if (BtnFntShop* btn = ButtonOf(id)) btn->NewOpenShowBtn();
}
