/*
 * Builds a fixed row of comic buttons once and lifts their covers each time the window opens. Init
 * creates the buttons for ids 1 to kComicCount, and OpenWindow compares them with the profile
 * before the base class shows the window.
 */
#include "game/lobby_ui/WinCut.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/GameData/StaticData.h"
#include "game/lobby_ui/BtnCut.h"
#include "game/profile/UserInfoManager.h"

REGISTER_COMPONENT(WinCut, "WinCut")

void WinCut::Describe(engine::TypeBuilder<WinCut>& t) {
    t.Inherits<MovingScrollView>();
}

void WinCut::Init() {
    MovingScrollView::Init();
    if (!btns.empty()) return;
    for (int id = 1; id <= kComicCount; ++id) AddBtn(id);
}

void WinCut::OpenWindow() {
    // Runs on each opening, so a comic won since the last one is uncovered before the list
    // appears.
    OpenWonCovers();
    MovingScrollView::OpenWindow();
}

void WinCut::OpenWonCovers() {
    for (int id = 1; id <= kOpenFromStart; ++id)
        if (BtnCut* b = ButtonOf(id)) b->OpenCover();
    // A won number without a button, such as 12 with nine comics, finds no match in ButtonOf and
    // is ignored.
    if (const UserInfoManager* profile = UserInfoManager::Instance())
        for (int id : profile->wonCutNums())
            if (BtnCut* b = ButtonOf(id)) b->OpenCover();
}

void WinCut::AddBtn(int id) {
    const auto* prefab = engine::Resources::Load<engine::Prefab>(StaticData::Path_BtnCut);
    // A missing grid is logged here; a missing prefab returns without a message from this method.
    if (!prefab || !gridLayout) {
        if (prefab) engine::Log::Error("Can't Find the grid of WinCut");
        return;
    }
    engine::GameObject* obj = engine::Instantiate(prefab, gridLayout->gameObject());
    if (obj) obj->SetName("BtnCut" + std::to_string(id));
    if (auto* b = obj ? obj->GetComponent<BtnCut>() : nullptr) {
        b->Init(id);
        btns.emplace_back(b);
    }
}

BtnCut* WinCut::ButtonOf(int id) const {
    for (const auto& b : btns)
        if (b && b->cutID == id) return b.get();
    return nullptr;
}
