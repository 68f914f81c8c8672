/*
 * Drives the advert manager through its three units over a service installed before Init. ShowAD
 * leaves a reward action pending, the overlay appears in a later frame once the unit is loaded,
 * and the way the advert ends decides whether the action runs, stays or is dropped. A Catnip10
 * action waits in screenMovieAction and a Catnip30 action in rewardAdAction, so the two can be
 * pending side by side.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AdsFixture.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AdNetworkManager.h"
#include "game/ads/AdUnit.h"
#include "game/ads/SimulatedAdOverlay.h"
#include "game/ads/SimulatedAdUnitService.h"

using namespace engine;

namespace {

class AdNetwork : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        service = AdUnitService::Install(std::make_unique<SimulatedAdUnitService>());
        ads = AdNetworkManager::Instance();
    }
    SimulatedAdUnitService* service = nullptr;
    AdNetworkManager* ads = nullptr;
};

TEST_F(AdNetwork, InitPicksTheAndroidUnitsAndLoadsAllThree) {
    ads->Init(true);
    EXPECT_EQ(ads->rewardCatnip10ID, ads->androidTest.rewardCatnip10);
    EXPECT_EQ(ads->rewardCatnip30ID, ads->androidTest.rewardCatnip30);
    EXPECT_EQ(ads->stageBetweenAdID, ads->androidTest.stageBetween);
    EXPECT_NE(ads->androidTest.rewardCatnip10, ads->androidLive.rewardCatnip10);
    for (auto* ad : {ads->rewardCatnip10.get(), ads->rewardCatnip30.get(), ads->stageBetween.get()}) {
        ASSERT_NE(ad, nullptr);
        EXPECT_TRUE(ad->IsLoaded());
    }
    ads->Init(false);
    EXPECT_EQ(ads->rewardCatnip30ID, ads->androidLive.rewardCatnip30);
}

TEST_F(AdNetwork, ARewardedAdvertWaitsForItsLoadPaysOnceAndIsReplacedWhenClosed) {
    // Set before Init so that the units it creates stay unloaded and the show below has to wait.
    service->SetReady(false);
    ads->Init(false);
    int paid = 0;
    ads->ShowAD(ADType::Catnip10, [&] { ++paid; });
    RunFrames(5);
    EXPECT_EQ(FindObjectOfType<SimulatedAdOverlay>(), nullptr) << "nothing loaded yet";

    service->SetReady(true);
    RunFrames(1);
    SimulatedAdOverlay* overlay = FindObjectOfType<SimulatedAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    AdUnit* shown = ads->rewardCatnip10.get();
    // Letting the full duration pass is what earns the reward; Skip() ends the advert without it.
    RunSeconds(overlay->duration);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(ads->screenMovieAction);
    EXPECT_NE(ads->rewardCatnip10.get(), shown) << "a fresh advert once the old one closed";
    EXPECT_TRUE(ads->rewardCatnip10->IsLoaded());
}

TEST_F(AdNetwork, ASkippedRewardedAdvertPaysNothingAndKeepsTheAction) {
    ads->Init(false);
    int paid = 0;
    ads->ShowAD(ADType::Catnip30, [&] { ++paid; });
    RunFrames(1);
    SimulatedAdOverlay* overlay = FindObjectOfType<SimulatedAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    overlay->Skip();
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(ads->rewardAdAction);
    EXPECT_TRUE(ads->rewardCatnip30->IsLoaded()) << "replaced after closing";
}

// A service whose adverts load but never manage to show.
class BrokenUnits : public AdUnitService {
    struct Unit : AdUnit {
        void Load() override {}
        bool IsLoaded() const override { return true; }
        // Reports failure inside the call, if a handler is set, and never puts up an overlay.
        void Show() override {
            if (handlers.onFailedToShow) handlers.onFailedToShow();
        }
    };

public:
    // Calls done at once, so Init need not wait for a frame before it goes on to the units.
    void Initialize(std::function<void()> done) override { done(); }
    std::shared_ptr<AdUnit> CreateRewarded(const std::string&) override { return std::make_shared<Unit>(); }
    std::shared_ptr<AdUnit> CreateInterstitial(const std::string&) override {
        return std::make_shared<Unit>();
    }
};

TEST_F(AdNetwork, AnAdvertThatFailsToShowDropsItsAction) {
    // Replaces the service from SetUp, and has to do so before Init, which creates the units.
    AdUnitService::Install(std::make_unique<BrokenUnits>());
    ads->Init(false);
    int paid = 0;
    ads->ShowAD(ADType::Catnip10, [&] { ++paid; });
    // The second show must not disturb the first: each action sits in its own field, and both have
    // to be empty after the failures.
    ads->ShowAD(ADType::Catnip30, [&] { ++paid; });
    RunFrames(1);
    EXPECT_FALSE(ads->screenMovieAction);
    EXPECT_FALSE(ads->rewardAdAction);
    EXPECT_EQ(paid, 0);
}

}  // namespace
