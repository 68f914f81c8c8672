#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/ads/ADManager.h"
#include "game/ads/SimulatedAdOverlay.h"
#include "game/ads/SimulatedAdService.h"

using namespace engine;

namespace {

// The manager set up over a simulated service, as the logo scene does it.
class Adverts : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        service = AdService::Install(std::make_unique<SimulatedAdService>());
        ads = ADManager::Instance();
        ads->Init();
    }

    // A reward action that counts its runs in a slot of `paid`.
    std::function<void()> Pays(int slot) {
        return [this, slot] { ++paid[slot]; };
    }
    // Plays the advert on screen to its end.
    void PlayThrough() {
        ASSERT_NE(service->overlay(), nullptr) << "no advert on screen";
        RunSeconds(service->overlay()->duration);
        ASSERT_EQ(service->overlay(), nullptr) << "the advert should have ended";
    }

    SimulatedAdService* service = nullptr;
    ADManager* ads = nullptr;
    int paid[2] = {0, 0};
};

TEST_F(Adverts, InitTakesTheIdentifiersFromTheConfiguration) {
    EXPECT_EQ(ads->ID_Android, "purrade-android");
    EXPECT_EQ(ads->ID_IOS, "purrade-ios");
    EXPECT_EQ(ads->gameId, ads->ID_Android) << "the desktop build stands in for Android";
    EXPECT_EQ(service->gameId(), ads->gameId);
    EXPECT_FALSE(ads->stageBetween.empty());
    EXPECT_NE(ads->RewardCatnip10, ads->RewardCatnip30);
    EXPECT_NE(ads->RewardCatnip10, ads->stageBetween);
    EXPECT_EQ(ads->gameObject()->scene(), SceneManager::AllScenes().back()) << "kept across scene changes";

    Platform::SetPlatform(PlatformKind::IPhone);
    ads->Init();
    EXPECT_EQ(service->gameId(), "purrade-ios");
}

TEST_F(Adverts, AFinishedRewardedAdvertRunsItsPendingActionOnce) {
    Log::Capture log;
    ads->ShowADCatnip10(Pays(0));
    PlayThrough();
    EXPECT_EQ(paid[0], 1);
    EXPECT_FALSE(ads->action);
    EXPECT_EQ(log.infos(), (std::vector<std::string>{"Catnip10", "Action Catnip10"}));

    // The same placement finishing again, with nothing pending, pays nothing.
    log.Clear();
    service->Show(ads->RewardCatnip10);
    PlayThrough();
    EXPECT_EQ(paid[0], 1);
    EXPECT_EQ(log.infos(), (std::vector<std::string>{"Catnip10", "Null Action Catnip10"}));

    log.Clear();
    ads->ShowADCatnip30(Pays(1));
    PlayThrough();
    EXPECT_EQ(paid[1], 1);
    EXPECT_EQ(log.infos(), (std::vector<std::string>{"Catnip30", "Action Catnip30"}));
}

TEST_F(Adverts, TheActionIsKeptThroughFailuresAndSkipsAndReplacedByTheNextShow) {
    Log::Capture log;
    service->SetReady(false);
    ads->ShowADCatnip10(Pays(0));
    EXPECT_EQ(service->overlay(), nullptr);
    EXPECT_TRUE(log.Contains("Rewarded video is not ready at the moment! Please try again later!"));
    EXPECT_TRUE(ads->action) << "a video that was not ready leaves its action pending";

    // Shown regardless by the service: it fails at once.
    service->Show(ads->RewardCatnip10);
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"The ad did not finish due to an error."}));
    EXPECT_TRUE(ads->action);

    service->SetReady(true);
    service->Show(ads->RewardCatnip10);
    log.Clear();
    service->overlay()->Skip();
    EXPECT_EQ(log.infos(), (std::vector<std::string>{"Skip"}));
    EXPECT_TRUE(ads->action);
    EXPECT_EQ(paid[0], 0);

    RunFrames(1);
    ads->ShowADCatnip30(Pays(1));
    PlayThrough();
    EXPECT_EQ(paid[0], 0) << "replaced by the 30-catnip action";
    EXPECT_EQ(paid[1], 1);
}

TEST_F(Adverts, AnInterstitialClearsThePendingActionAndOnlyCounts) {
    Log::Capture log;
    ads->ShowADCatnip10(Pays(0));
    // Asked for while the video plays: not ready, but the reward is gone all the same.
    ads->ShowInterstitialAd();
    EXPECT_TRUE(log.Contains("Interstitial ad not ready at the moment! Please try again later!"));
    EXPECT_FALSE(ads->action);
    PlayThrough();
    EXPECT_EQ(paid[0], 0);
    EXPECT_TRUE(log.Contains("Null Action Catnip10"));

    log.Clear();
    ads->ShowInterstitialAd();
    ads->action = Pays(1);  // whatever is pending, an interstitial pays nothing
    PlayThrough();
    EXPECT_EQ(log.infos(), (std::vector<std::string>{"Count"}));
    EXPECT_EQ(paid[1], 0);
    EXPECT_EQ(service->shown().back(), ads->stageBetween);
}

TEST_F(Adverts, TheOverlayCountsDownInRealTimeAndCanBeSkippedByItsButton) {
    Time::SetTimeScale(0);  // the failure window may have paused the game
    ads->ShowInterstitialAd();
    SimulatedAdOverlay* overlay = service->overlay();
    ASSERT_NE(overlay, nullptr);
    auto* countdown = overlay->gameObject()->Find("Countdown")->GetComponent<Text>();
    EXPECT_EQ(countdown->text(), "3");
    RunSeconds(1);
    EXPECT_EQ(countdown->text(), "2");
    RunSeconds(1.9f);
    EXPECT_EQ(countdown->text(), "1");
    EXPECT_EQ(service->overlay(), overlay);

    Log::Capture log;
    overlay->gameObject()->Find("BtnSkip")->GetComponent<Button>()->onClick().Invoke();
    EXPECT_EQ(log.infos(), (std::vector<std::string>{"Skip"}));
    EXPECT_EQ(service->overlay(), nullptr);
    RunFrames(1);
    EXPECT_EQ(FindObjectOfType<SimulatedAdOverlay>(), nullptr) << "the overlay removes itself";
}

// The interstitial rules of the failure window, from the counter of runs since the last one.
struct CounterCase {
    const char* name;
    int counter;  // gameCountAD when the run ends
    int score;
    bool atGameOver;  // shown at the game over
    bool atLobby;     // shown when leaving for the lobby afterwards
    int counterAfter;
};

void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << c.name;
}

class InterstitialCounters : public Adverts, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(InterstitialCounters, ShowAndResetAsTheRulesSay) {
    const CounterCase& c = GetParam();
    GameData* data = GameData::Instance();
    data->gameCountAD = c.counter;
    EXPECT_EQ(ads->CheckGameOverInterstitial(c.score), c.atGameOver);
    if (c.atGameOver) PlayThrough();
    EXPECT_EQ(ads->CheckLobbyInterstitial(), c.atLobby);
    EXPECT_EQ(data->gameCountAD, c.counterAfter);
    EXPECT_EQ(service->shown().size(), static_cast<size_t>(c.atGameOver) + c.atLobby);
}

INSTANTIATE_TEST_SUITE_P(Adverts, InterstitialCounters,
                         ::testing::Values(CounterCase{"ScoreFiveAfterOneRun", 1, 5, false, false, 1},
                                           CounterCase{"TwoRuns", 2, 0, true, false, 0},
                                           CounterCase{"ScoreAboveTen", 0, 11, true, false, 0},
                                           CounterCase{"ScoreTenIsNotAbove", 1, 10, false, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Tutorial runs skip the game-over rule, so the counter can pass 3 before the lobby button sees it.
TEST_F(Adverts, LeavingForTheLobbyShowsOneAfterFourRunsWithoutARewardedVideo) {
    GameData* data = GameData::Instance();
    data->gameCountAD = 4;
    data->isSeenAD = true;
    EXPECT_FALSE(ads->CheckLobbyInterstitial());
    EXPECT_EQ(data->gameCountAD, 4);
    data->isSeenAD = false;
    EXPECT_TRUE(ads->CheckLobbyInterstitial());
    EXPECT_EQ(data->gameCountAD, 0);
    EXPECT_EQ(service->shown(), (std::vector<std::string>{ads->stageBetween}));
}

TEST_F(Adverts, TheFirstGameOverAfterStartShowsOne) {
    GameData* data = GameData::Instance();
    data->gameCountAD += 1;  // the first touch of the run
    EXPECT_TRUE(ads->CheckGameOverInterstitial(0));
    EXPECT_EQ(data->gameCountAD, 0);
    ASSERT_NE(service->overlay(), nullptr);
}

}  // namespace
