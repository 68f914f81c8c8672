/*
 * Keeps one button per furniture record in the profile's inventory, matched by instID. Init and
 * UpdateBtnFntInfos add buttons for records that lack one, RemoveBtns takes one away, and
 * UpdateBtnFntInfo refreshes one in place. Adding and removing both end by pruning dead refs and
 * fitting the grid to the buttons left.
 */
#include "game/lobby_ui/WinFntInven.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/GameData/StaticData.h"
#include "game/lobby_ui/BtnFnt.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(WinFntInven, "WinFntInven")

void WinFntInven::Describe(engine::TypeBuilder<WinFntInven>& t) {
    t.Inherits<FntWindow>();
}

void WinFntInven::Init(std::function<void()> close) {
    InitWindow(std::move(close));
    UpdateBtnFntInfos();
}

void WinFntInven::Prune() {
    std::erase_if(btns, [](const engine::Ref<BtnFnt>& b) { return !b; });
}

bool WinFntInven::isNoBtns() const {
    for (const auto& b : btns)
        if (b) return true;
    return false;
}

BtnFnt* WinFntInven::ButtonOf(int instID) const {
    for (const auto& b : btns)
        if (b && b->instID() == instID) return b.get();
    return nullptr;
}

// Only adds: existing buttons are neither refreshed nor removed, so calling it again makes no
// duplicates.
void WinFntInven::UpdateBtnFntInfos() {
    for (const FurnitureInfo& record : UserInfoManager::Instance()->invenFntInfos())
        if (!ButtonOf(record.instID)) AddBtns(record);
}

void WinFntInven::AddBtns(const FurnitureInfo& record) {
    const auto* prefab = engine::Resources::Load<engine::Prefab>(StaticData::Path_BtnFnt);
    if (!prefab || !grid) {
        engine::Log::Error("Can't Find " + StaticData::Path_BtnFnt);
        return;
    }
    engine::GameObject* obj = engine::Instantiate(prefab, grid.get());
    if (auto* btn = obj ? obj->GetComponent<BtnFnt>() : nullptr) {
        btn->Init(record);
        btns.emplace_back(btn);
    }
    // Pruning comes before FitGrid, or empty refs would be counted as buttons and the grid sized
    // too large.
    Prune();
    FitGrid(btns.size());
}

void WinFntInven::RemoveBtns(int instID) {
    for (size_t i = 0; i < btns.size(); ++i) {
        if (!btns[i] || btns[i]->instID() != instID) continue;
        engine::Destroy(btns[i]->gameObject());
        // Erased here so the size given to FitGrid leaves the button out, whether or not Destroy
        // empties the ref at once. The loop then stops, as later entries have moved down one
        // index.
        btns.erase(btns.begin() + static_cast<long>(i));
        engine::Log::Info("instID  :  btn " + std::to_string(i) + " " + std::to_string(instID));
        break;
    }
    Prune();
    FitGrid(btns.size());
}

void WinFntInven::UpdateBtnFntInfo(int instID) {
    if (BtnFnt* btn = ButtonOf(instID))
        btn->RefreshInfo();
    else
        engine::Log::Info("no BtnFnt");
}
