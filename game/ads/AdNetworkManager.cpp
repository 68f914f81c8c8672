/*
 * Keeps one preloaded advert unit for each ADType and shows it on request. Init picks the live or
 * test identifiers and loads all three units. ShowAD stores the reward action and starts a routine
 * that waits until the unit in the slot is loaded, then shows it. The unit's handlers run or drop
 * the stored action, and closing the advert loads a fresh unit into the same slot.
 */
#include "game/ads/AdNetworkManager.h"

#include "engine/scene/SceneManager.h"
#include "game/ads/AdUnit.h"
#include "game/ads/AdUnitService.h"

REGISTER_COMPONENT(AdNetworkManager, "AdNetworkManager")

void AdNetworkManager::Init(bool isTest) {
    MonoSingleton<AdNetworkManager>::Init();
    AdConfig config = AdConfig::Load();
    androidLive = config.androidLive;
    androidTest = config.androidTest;
    iphoneLive = config.iphoneLive;
    iphoneTest = config.iphoneTest;
    AdUnitService::Get().Initialize([] {});
    // The identifiers must be in place before the ReloadAD calls below, which create the units
    // from them.
    const AdConfig::UnitIds& ids = isTest ? androidTest : androidLive;
    rewardCatnip10ID = ids.rewardCatnip10;
    rewardCatnip30ID = ids.rewardCatnip30;
    stageBetweenAdID = ids.stageBetween;
    ReloadAD(ADType::StageBetween);
    ReloadAD(ADType::Catnip10);
    ReloadAD(ADType::Catnip30);
    engine::DontDestroyOnLoad(gameObject());
    screenMovieAction = nullptr;
    rewardAdAction = nullptr;
}

// Returns a reference, so ReloadAD can replace the stored unit through it.
std::shared_ptr<AdUnit>& AdNetworkManager::Slot(ADType type) {
    switch (type) {
        case ADType::Catnip10:
            return rewardCatnip10;
        case ADType::Catnip30:
            return rewardCatnip30;
        case ADType::StageBetween:
            break;
    }
    return stageBetween;
}

void AdNetworkManager::ReloadAD(ADType type) {
    AdUnitService& service = AdUnitService::Get();
    std::shared_ptr<AdUnit> ad;
    switch (type) {
        case ADType::Catnip10:
            ad = service.CreateRewarded(rewardCatnip10ID);
            ad->handlers.onUserEarnedReward = [this] {
                // Taken out of the member before it runs, so an action that requests the same
                // advert again does not have its new action cleared.
                auto act = std::move(screenMovieAction);
                screenMovieAction = nullptr;
                if (act) act();
            };
            // An advert that could not be shown earns nothing, so its action is dropped rather
            // than left for a later one.
            ad->handlers.onFailedToShow = [this] { screenMovieAction = nullptr; };
            break;
        case ADType::Catnip30:
            ad = service.CreateRewarded(rewardCatnip30ID);
            // Same scheme as for Catnip10 but with its own member, so the two rewarded kinds can
            // each hold an action at once.
            ad->handlers.onUserEarnedReward = [this] {
                auto act = std::move(rewardAdAction);
                rewardAdAction = nullptr;
                if (act) act();
            };
            ad->handlers.onFailedToShow = [this] { rewardAdAction = nullptr; };
            break;
        case ADType::StageBetween:
            ad = service.CreateInterstitial(stageBetweenAdID);
            break;
    }
    // From here until loading completes the slot holds an unloaded unit, and a routine in
    // ShowWhenLoaded keeps waiting on it.
    Slot(type) = ad;
    ad->Load();
}

void AdNetworkManager::ShowAD(ADType type, std::function<void()> action) {
    switch (type) {
        case ADType::Catnip30:
            // Stored before the routine starts, because the reward handler reads the member when
            // it fires. There is one member per kind, so a further request replaces an action that
            // has not run yet.
            rewardAdAction = std::move(action);
            StartRoutine(ShowMovieReward30Ad());
            break;
        case ADType::Catnip10:
            screenMovieAction = std::move(action);
            StartRoutine(ShowMovieReward10Ad());
            break;
        case ADType::StageBetween:
            StartRoutine(ShowScreenAd());
            break;
    }
}

engine::Routine AdNetworkManager::ShowMovieReward10Ad() {
    co_await ShowWhenLoaded(ADType::Catnip10);
}

engine::Routine AdNetworkManager::ShowMovieReward30Ad() {
    co_await ShowWhenLoaded(ADType::Catnip30);
}

engine::Routine AdNetworkManager::ShowScreenAd() {
    co_await ShowWhenLoaded(ADType::StageBetween);
}

// Checks once a frame and looks the slot up anew each time, so a unit that ReloadAD swaps in
// meanwhile is the one that gets shown.
engine::Routine AdNetworkManager::ShowWhenLoaded(ADType type) {
    while (!Slot(type) || !Slot(type)->IsLoaded()) co_await engine::Wait::NextFrame();
    // This shared copy keeps the unit alive through Show, even if closing it replaces the one in
    // the slot.
    std::shared_ptr<AdUnit> ad = Slot(type);
    // A replacement is requested only once the advert closes, so the next request finds it loading
    // or already loaded.
    ad->handlers.onClosed = [this, type] { ReloadAD(type); };
    ad->Show();
}
