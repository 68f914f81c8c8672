/*
 * Sets up the managers of the whole run one after another and gives up if the game data can't be
 * loaded. A run that begins outside the logo passes through the same steps before its first frame.
 */
#include "game/boot/StartUp.h"

#include "game/GameData/GameData.h"
#include "game/ads/ADManager.h"
#include "game/ads/AdNetworkManager.h"
#include "game/foundation/AudioManager.h"
#include "game/profile/EventManager.h"
#include "game/profile/UserInfoManager.h"

bool StartUp::InitManagers() {
    EventManager::Instance()->Init();
    GameData* data = GameData::Instance();
    data->Init();
    if (data->loadFailed()) return false;
    UserInfoManager::Instance()->Init();
    AudioManager::Instance()->Init();
    ADManager::Instance()->Init();
    // Only the base set-up: the second advert service stays dormant.
    AdNetworkManager::Instance()->Init();
    return true;
}

bool StartUp::NeedsCats(const std::string& scene) {
    return scene == "InGame" || scene == "Lobby" || scene == "CatGacha";
}

void StartUp::BeforeFirstFrame(const std::string& scene) {
    if (scene == "Logo") return;
    // Without the tables the cat templates are not requested either.
    if (!InitManagers()) return;
    // The title is not among these scenes, since TitleManager starts the same loading itself.
    if (NeedsCats(scene)) GameData::Instance()->LoadCats();
}
