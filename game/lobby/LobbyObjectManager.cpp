/*
 * Builds four boxes around a fixed rectangle of the lobby and hides or plays the screen that
 * belongs to a sector. Init sets the limits first, since MakeLimit only creates the boxes and
 * SetLimitBox then places them from those limits. Init also collects the sector screens, which
 * FindSector looks up by object name, so SetBasic and OpenSector have nothing to work on until it
 * has run.
 */
#include "game/lobby/LobbyObjectManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/GameData/StaticData.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/ObjectSector.h"

REGISTER_COMPONENT(LobbyObjectManager, "LobbyObjectManager")

void LobbyObjectManager::Describe(engine::TypeBuilder<LobbyObjectManager>&) {}

void LobbyObjectManager::Init() {
    borders = {StaticData::limitUpPos, StaticData::limitRightPos, StaticData::limitLeftPos,
               StaticData::limitDownPos};
    objectSectors.assign(1, engine::Ref<ObjectSector>());
    limitVecRightUp = {8, 8, 0};
    limitVecLeftDown = {-4, -47, 0};
    mapSize = limitVecRightUp - limitVecLeftDown;
    // With the limits above, mapSize is 12 by 55 and the centre lies at (2, -19.5).
    limitCenter = (limitVecLeftDown + limitVecRightUp) * 0.5f;
    MakeLimit();
    SetLimitBox();

    sectorScreen.clear();
    for (auto* tween : gameObject()->GetComponentsInChildren<Tweener::TweenScale>(true)) {
        // The tween starts from the scale the screen has now, so playing it does not jump away
        // from the size set in the scene.
        tween->_fromScale = tween->transform()->localScale();
        sectorScreen.emplace_back(tween);
    }
}

// Box i takes borders[i] as its pivot, in the order up, right, left, down. The tables in
// SetLimitBox are indexed the same way, so a change of order has to be made in both places.
void LobbyObjectManager::MakeLimit() {
    engine::GameObject* root = engine::GameObject::Create("LimitBox", gameObject());
    engine::Texture* white = engine::Texture::Create(1, 1, engine::Color::white());
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* box = engine::GameObject::Create(std::to_string(i), root);
        auto* sr = box->AddComponent<engine::SpriteRenderer>();
        sr->SetSprite(
            engine::Sprite::Create(white, engine::Rect{0, 0, 1, 1}, borders[static_cast<size_t>(i)], 100));
        sr->SetSortingLayerName("LimitBox");
        sr->SetDrawMode(engine::SpriteDrawMode::Sliced);
        // A drawn size of 1 by 1 lets the local scale set in SetLimitBox act directly as the width
        // and height of the box.
        sr->SetSize({1, 1});
        sr->SetColor(engine::Color::white());
        limitBox[static_cast<size_t>(i)] = box;
    }
}

void LobbyObjectManager::SetLimitBox() {
    const float s = static_cast<float>(StaticData::limitBoxSize);
    const engine::Vector3 pos[4] = {{limitCenter.x, limitVecRightUp.y, 0},
                                    {limitVecRightUp.x, limitCenter.y, 0},
                                    {limitVecLeftDown.x, limitCenter.y, 0},
                                    {limitCenter.x, limitVecLeftDown.y, 0}};
    // The upper and lower boxes are wider than the map by one box thickness on each side, 12 + 2 *
    // s in all, so they also fill the corners that the side boxes, only as tall as the map, leave
    // open.
    const engine::Vector3 scale[4] = {
        {mapSize.x + 2 * s, s, 1}, {s, mapSize.y, 1}, {s, mapSize.y, 1}, {mapSize.x + 2 * s, s, 1}};
    for (size_t i = 0; i < 4; ++i) {
        if (!limitBox[i]) continue;
        limitBox[i]->transform()->SetPosition(pos[i]);
        limitBox[i]->transform()->SetLocalScale(scale[i]);
    }
}

// Compares the whole object name, so sector 3 needs a screen called exactly "Sector3".
Tweener::TweenScale* LobbyObjectManager::FindSector(int sectorNo) {
    const std::string name = "Sector" + std::to_string(sectorNo);
    for (auto& screen : sectorScreen)
        if (screen && screen->gameObject()->name() == name) return screen.get();
    engine::Log::Error("Can't Find Sector");
    return nullptr;
}

// Hides the screens of the sectors the profile holds, then shows the new sector's screen again so
// that OpenSector can still play its tween. The order matters when the new sector is already among
// the held ones. A newSectorNo of 0 means there is none.
void LobbyObjectManager::SetBasic() {
    UserInfoManager* profile = UserInfoManager::Instance();
    for (int sector : profile->sectors())
        if (auto* screen = FindSector(sector)) screen->gameObject()->SetActive(false);
    if (profile->newSectorNo() != 0)
        if (auto* screen = FindSector(profile->newSectorNo())) screen->gameObject()->SetActive(true);
}

void LobbyObjectManager::OpenSector(int sectorNo) {
    if (auto* screen = FindSector(sectorNo)) screen->Play();
}
