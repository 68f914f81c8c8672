#pragma once
#include <functional>
#include <string>

#include "game/ads/AdListener.h"
#include "game/foundation/MonoSingleton.h"

class AdService;

// The game's adverts: the interstitial between runs and the two rewarded videos for catnip,
// over the placement-based advertising service. A reward is granted only through the pending
// action given with the show call, run when that advert finishes.
class ADManager : public MonoSingleton<ADManager>, public AdListener {
public:
    // Game identifiers per platform and the placements, from the advert configuration.
    std::string ID_IOS;
    std::string ID_Android;
    std::string gameId;
    std::string stageBetween;
    std::string RewardCatnip10;
    std::string RewardCatnip30;
    std::function<void()> action;

    // Once, at start: identifiers, the service with this manager as its listener, kept across
    // scene changes.
    void Init() override;

    void ShowInterstitialAd();
    void ShowADCatnip10(std::function<void()> act);
    void ShowADCatnip30(std::function<void()> act);

    // The interstitial rules of the failure window, over the repository's counters. At a game
    // over past the tutorial: a score above 10 or more than one run since the last one. Leaving
    // for the lobby: no rewarded advert this run and more than three runs. Each resets the
    // counter and shows the interstitial when it applies, and says whether it did.
    bool CheckGameOverInterstitial(int score);
    bool CheckLobbyInterstitial();

    void OnAdReady(const std::string& placementId) override;
    void OnAdStart(const std::string& placementId) override;
    void OnAdError(const std::string& message) override;
    void OnAdFinish(const std::string& placementId, AdResult result) override;

protected:
    void OnDestroy() override;

private:
    void ShowRewarded(const std::string& placementId, std::function<void()> act);
    // Runs the pending action of a finished rewarded advert.
    void Reward(const char* name);
};
