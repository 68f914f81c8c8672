/*
 * Shows interstitial and rewarded adverts through the placement service and pays out rewards when
 * it reports back. Init reads the identifiers, registers this manager as listener and starts the
 * service, so it has to run before an advert is requested. A rewarded request parks its callback
 * in the single action member; OnAdFinish matches the finished placement and has Reward run that
 * callback. The two Check methods decide from the GameData counters whether an interstitial is
 * due.
 */
#include "game/ads/ADManager.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneManager.h"
#include "game/GameData/GameData.h"
#include "game/ads/AdConfig.h"
#include "game/ads/AdService.h"

REGISTER_COMPONENT(ADManager, "ADManager")

void ADManager::Init() {
    MonoSingleton<ADManager>::Init();
    AdConfig config = AdConfig::Load();
    ID_Android = config.idAndroid;
    ID_IOS = config.idIOS;
    stageBetween = config.stageBetween;
    RewardCatnip10 = config.rewardCatnip10;
    RewardCatnip30 = config.rewardCatnip30;
    // The desktop build stands in for Android.
    gameId = engine::Platform::platform() == engine::PlatformKind::IPhone ? ID_IOS : ID_Android;
    AdService& service = AdService::Get();
    // Registered before Initialize, so that a notification raised during start-up already has its
    // listener.
    service.AddListener(this);
    service.Initialize(gameId);
    action = nullptr;
    engine::DontDestroyOnLoad(gameObject());
}

void ADManager::OnDestroy() {
    // Current may give null, hence the test before removing this listener.
    if (AdService* service = AdService::Current()) service->RemoveListener(this);
}

void ADManager::ShowInterstitialAd() {
    // An interstitial pays nothing, so a reward action left from an earlier request is dropped
    // here.
    action = nullptr;
    AdService& service = AdService::Get();
    if (service.IsReady(stageBetween))
        service.Show(stageBetween);
    else
        engine::Log::Info("Interstitial ad not ready at the moment! Please try again later!");
}

void ADManager::ShowADCatnip10(std::function<void()> act) {
    ShowRewarded(RewardCatnip10, std::move(act));
}

void ADManager::ShowADCatnip30(std::function<void()> act) {
    ShowRewarded(RewardCatnip30, std::move(act));
}

void ADManager::ShowRewarded(const std::string& placementId, std::function<void()> act) {
    // Set before the readiness test: an advert that is not ready leaves it pending.
    action = std::move(act);
    AdService& service = AdService::Get();
    if (service.IsReady(placementId))
        service.Show(placementId);
    else
        engine::Log::Info("Rewarded video is not ready at the moment! Please try again later!");
}

bool ADManager::CheckGameOverInterstitial(int score) {
    GameData* data = GameData::Instance();
    // A score of 10 with a count of 1 shows nothing; a score of 11 is enough at any count, and so
    // is a count of 2 at any score.
    if (!(score > 10 || data->gameCountAD > 1)) return false;
    // The counter restarts even when the advert turns out not to be ready: true means that the
    // rule applied, not that an advert appeared.
    data->gameCountAD = 0;
    ShowInterstitialAd();
    return true;
}

bool ADManager::CheckLobbyInterstitial() {
    GameData* data = GameData::Instance();
    // The count has to reach 4; at 3 the player still goes to the lobby without an advert.
    if (data->isSeenAD || data->gameCountAD <= 3) return false;
    data->gameCountAD = 0;
    ShowInterstitialAd();
    return true;
}

void ADManager::OnAdReady(const std::string&) {}
void ADManager::OnAdStart(const std::string&) {}
void ADManager::OnAdError(const std::string&) {}

void ADManager::OnAdFinish(const std::string& placementId, AdResult result) {
    // Only a finished advert gets past this switch; the other two results return without running
    // the action.
    switch (result) {
        case AdResult::Failed:
            engine::Log::Error("The ad did not finish due to an error.");
            return;
        case AdResult::Skipped:
            engine::Log::Info("Skip");
            return;
        case AdResult::Finished:
            break;
    }
    if (placementId == RewardCatnip10)
        Reward("Catnip10");
    else if (placementId == RewardCatnip30)
        Reward("Catnip30");
    else
        engine::Log::Info("Count");
}

void ADManager::Reward(const char* name) {
    engine::Log::Info(name);
    if (!action) {
        engine::Log::Info(std::string("Null Action ") + name);
        return;
    }
    engine::Log::Info(std::string("Action ") + name);
    // Cleared before it runs, so an action that asks for the next advert keeps that one's.
    auto act = std::move(action);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // null test above to hold next time.
    action = nullptr;
    act();
}
