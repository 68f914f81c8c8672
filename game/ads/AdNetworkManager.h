#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/time/Routine.h"
#include "game/ads/ADType.h"
#include "game/ads/AdConfig.h"
#include "game/foundation/MonoSingleton.h"

class AdUnit;

// A second, self-contained advert manager over the ad-unit service, with the same three adverts.
// The start creates it without setting it up, and no screen shows its adverts.
class AdNetworkManager : public MonoSingleton<AdNetworkManager> {
public:
    // The ad unit identifiers: each kind, live and test, Android and iPhone.
    AdConfig::UnitIds androidLive, androidTest, iphoneLive, iphoneTest;
    // The ones in use.
    std::string rewardCatnip10ID;
    std::string rewardCatnip30ID;
    std::string stageBetweenAdID;

    std::shared_ptr<AdUnit> rewardCatnip10;
    std::shared_ptr<AdUnit> rewardCatnip30;
    std::shared_ptr<AdUnit> stageBetween;

    // Pending reward actions of the 10-catnip and the 30-catnip advert.
    std::function<void()> screenMovieAction;
    std::function<void()> rewardAdAction;

    using MonoSingleton<AdNetworkManager>::Init;
    // The Android identifiers (the test ones when isTest), the three adverts loading.
    void Init(bool isTest);
    // A fresh advert of the kind, its handlers hooked, loading.
    void ReloadAD(ADType type);
    void ShowAD(ADType type, std::function<void()> action);

private:
    engine::Routine ShowMovieReward10Ad();
    engine::Routine ShowMovieReward30Ad();
    engine::Routine ShowScreenAd();
    // Waits for the advert to load, then shows it; a fresh one is loaded once it closes.
    engine::Routine ShowWhenLoaded(ADType type);
    std::shared_ptr<AdUnit>& Slot(ADType type);
};
