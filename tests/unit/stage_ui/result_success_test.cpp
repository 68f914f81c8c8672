/*
 * Checks the window shown after a cleared stage, both for a story clear, opened with a reward id,
 * and for a random-mode clear, opened with the game level. The table tests reuse one window and
 * call Init before each case, which hides the buttons again, so a case sees only what its own
 * opening call showed. The random-mode test also follows the clear into the saved profile, sound,
 * analytics and the event that redraws the best scores. The last tests press the buttons and read
 * which scene was loaded.
 */
#include <iostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/DataManager.h"
#include "game/profile/EventManager.h"
#include "result_fixture.h"

namespace {

class WinSuccessTest : public ResultFixture {
protected:
    // Adds reward 310, which the story tests open: icon "Bell" and a value of 30, shown as "+ 30".
    // The base setup has to run first because it fetches the data object that receives the row.
    void SetUp() override {
        ResultFixture::SetUp();
        DataRewardRow row;
        row.Set_ID(310);
        row.Set_IconName("Bell");
        row.Set_RewardType(3);
        row.Set_Value1(30);
        data->dataReward.AddList(row);
        data->iconReward = engine::Resources::Load<engine::SpriteAtlas>("Atlas/UI/Icon/IconReward");
    }

    // Which of lobby, game and comic buttons show.
    std::vector<bool> Buttons() const {
        return {success->btnLobby->gameObject()->activeSelf(), success->btnGame->gameObject()->activeSelf(),
                success->btnCut->gameObject()->activeSelf()};
    }
    static bool AllPlaying(const auto& tweens) {
        for (const auto& t : tweens)
            if (!t->isPlay()) return false;
        // An empty list counts as a failure, otherwise a window that found no tweens would pass.
        return !tweens.empty();
    }
};

TEST_F(WinSuccessTest, InitFindsThePartsAndClosesBothWindows) {
    EXPECT_EQ(success->tweenWin.size(), 3u);
    // Body, the comic button, the banner and its shine, in that order.
    ASSERT_EQ(success->tweens.size(), 4u);
    EXPECT_EQ(success->tweens[0]->gameObject()->name(), "Body");
    EXPECT_EQ(success->tweens[1]->gameObject()->name(), "Btn4Cut");
    EXPECT_EQ(success->tweens[2]->gameObject()->name(), "Tutorial1");
    EXPECT_EQ(success->tweens[3]->gameObject()->name(), "Bg");
    EXPECT_NE(success->rewardIcon, nullptr);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(fail->gameObject()->activeSelf());
    EXPECT_FALSE(success->gameObject()->activeSelf());
    EXPECT_FALSE(win->bg->gameObject()->activeSelf());
    // Every caption has both languages.
    EXPECT_EQ(win->labels.size(), win->labelsKorean.size());
    EXPECT_EQ(win->labels.size(), win->labelsEnglish.size());
    for (size_t i = 0; i < win->labels.size(); ++i) {
        ASSERT_NE(win->labels[i], nullptr) << i;
        EXPECT_EQ(win->labels[i]->text(), win->labelsEnglish[i]);
    }
}

// Exactly one button shows in each case. The first case also has the lobby flag set, which proves
// that a won comic takes precedence over it.
TEST_F(WinSuccessTest, StoryClearShowsTheRewardAndOneWayOn) {
    struct Case {
        const char* name;
        int openCut;
        bool lobbyScene;
        std::vector<bool> buttons;
    } cases[] = {
        {"a comic was won", 2, true, {false, false, true}},
        {"started from the lobby", 0, true, {true, false, false}},
        {"started in the stage", 0, false, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win->Init();
        data->OpenCutNum = c.openCut;
        data->isLobbyScene = c.lobbyScene;
        // A new capture for each case, so the check below sees one line per opening and not the
        // lines of earlier cases.
        engine::Log::Capture log;
        win->OpenWinSuccess(310);
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_EQ(success->rewardText->text(), "+ 30");
        EXPECT_EQ(success->rewardIcon->sprite(), data->iconReward->GetSprite("Bell"));
        EXPECT_EQ(log.infos(), (std::vector<std::string>{"Bell"}));
        EXPECT_TRUE(success->gameObject()->activeSelf());
        EXPECT_TRUE(win->bg->gameObject()->activeSelf());
        EXPECT_TRUE(AllPlaying(success->tweenWin));
    }
}

// The level decides the outcome. Level 0 shows the comic button and moves to level 1. Level 1
// moves to 2 and raises the stage limit to 1. From level 2 on the clear counts as a grand slam and
// the level stays put, as the case with 5 shows.
TEST_F(WinSuccessTest, RandomModeClearByGameLevel) {
    struct Case {
        int no;
        std::vector<bool> buttons;
        const char* text;
        int levelAfter;
        int stageLimitAfter;
        int slamsAfter;
    } cases[] = {
        {0, {false, false, true}, "t41", 1, 0, 0},
        {1, {true, false, false}, "t42", 2, 1, 0},
        {2, {true, false, false}, "t43", 2, 0, 1},
        {5, {true, false, false}, "t43", 5, 0, 1},
    };
    AudioManager* audio = AudioManager::Instance();
    int bestsShown = 0;
    EventManager::Instance()->DisplayHighScore.Subscribe(this, [&] { ++bestsShown; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        bestsShown = 0;
        // Each case starts from a new record with an empty grand slam list, so the slam of level 2
        // is not still counted when level 5 runs.
        SetProfile({{"gameLevel", c.no}, {"listStageGrandSlam", std::vector<int>(200, 0)}});
        win->Init();
        // Without this the comic button's pulse from the level 0 case could still be marked as
        // playing in the next case, where the button is hidden.
        for (const auto& t : success->tweens) t->Stop();  // as a fresh window
        analytics->events.clear();
        // Music has to be playing beforehand, or the later check that it stopped would prove
        // nothing.
        audio->PlayBG("8bitattempt", Channel::Music);
        // The counter is a running total, so the test takes the difference. It is read after the
        // profile is set up, which keeps writes made during setup out of the result.
        const long long before = DataManager::writeCount();
        win->OpenWinClear(c.no);
        const long long writes = DataManager::writeCount() - before;
        std::cout << "writes per clear " << c.no << ": " << writes << "\n";
        EXPECT_EQ(writes, 1) << "one save for the whole result";
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_EQ(success->rewardText->text(), c.text);
        EXPECT_EQ(profile().gameLevel(), c.levelAfter);
        EXPECT_EQ(profile().stageLimit(), c.stageLimitAfter);
        EXPECT_EQ(profile().todayGrandSlamCount(), c.slamsAfter);
        EXPECT_EQ(profile().listStageGrandSlam()[0], c.slamsAfter);
        EXPECT_FALSE(audio->source(Channel::Music)->isPlaying());
        EXPECT_EQ(audio->source(Channel::Sound)->clip(), audio->audioDictionary.at("Success"));
        EXPECT_EQ(bestsShown, 1) << "the top panel redraws its bests after the clear is recorded";
        // The comic button's pulse plays only while the button shows.
        for (const auto& t : success->tweens)
            EXPECT_EQ(t->isPlay(), t->gameObject()->activeInHierarchy()) << t->gameObject()->name();
        if (c.no >= 2) {
            // Reported before it is recorded: the count of earlier grand slams.
            ASSERT_EQ(analytics->events.size(), 1u);
            EXPECT_EQ(analytics->events[0].first, "GrandSlam");
            EXPECT_EQ(analytics->events[0].second,
                      (AnalyticsService::Values{{"GrandSlamCount", 0}, {"GrandSlamMapID", 60000}}));
            EXPECT_EQ(profile().highScore(), 99);
        } else {
            EXPECT_TRUE(analytics->events.empty());
        }
    }
}

// The first press wins. The game and gacha handlers are called directly because their buttons are
// hidden in this case, and a second press on the lobby button must not load the scene again.
TEST_F(WinSuccessTest, ButtonsActOnceBetweenThem) {
    data->OpenCutNum = 0;
    data->isLobbyScene = true;
    win->OpenWinSuccess(310);
    success->btnLobby->onClick().Invoke();
    success->PushBtnGame();
    success->PushBtnGacha();
    success->btnLobby->onClick().Invoke();
    // Ninety frames leave time for a delayed load, and for a wrong second one to show up in the
    // list.
    Seconds(1.5f);
    EXPECT_EQ(loads, (std::vector<std::string>{"Lobby"}));
}

// Level 0 is the case that shows the comic button. The scene it loads is the gacha, not "4Cut".
TEST_F(WinSuccessTest, ComicButtonLeadsToTheGacha) {
    win->OpenWinClear(0);
    success->btnCut->onClick().Invoke();
    Seconds(1.5f);
    EXPECT_EQ(loads, (std::vector<std::string>{"CatGacha"}));
}

}  // namespace
