/*
 * Runs the failure result from a stored profile and a score to the finished stack of lines, and
 * checks the records saved, the adverts shown and the scenes loaded on the way. Most tests call
 * Fail, which writes a profile, sets the score, opens the result and returns the chosen message
 * types; others hand a list to OpenWindows and skip the choice. Some lines are drawn at random, so
 * those tests seed the generator before each run and either collect the outcomes or search for a
 * seed that gives the wanted one. Lines appear over time, so Seconds must pass before windows,
 * texts or buttons beyond the first are looked at.
 */
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/platform/RunReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/DataManager.h"
#include "game/stage_ui/BtnMiniWindow.h"
#include "result_fixture.h"

namespace {

using MT = MiniWindowType;
using List = std::vector<MT>;

// Turns a list into text such as "[CurScore, NewCat]", so that a failed comparison prints names
// and not numbers. An empty list gives "[]".
std::string Names(const List& list) {
    std::string out;
    for (MT t : list) out += std::string(out.empty() ? "" : ", ") + WinResultFail::TypeName(t);
    return "[" + out + "]";
}

// Adds the common way into a failed run. The profile, windows, adverts and scene loads it works on
// come from the base fixture.
class WinFailTest : public ResultFixture {
protected:
    // The failure window for a run of `score` over the veteran's record with `changes`.
    List Fail(const nlohmann::ordered_json& changes, int score, int stageHigh = 20) {
        // Each call starts again from the full veteran record and replaces just the keys given, so
        // calls in one test do not build on each other's saved profile.
        auto record = Veteran();
        for (auto& [key, value] : changes.items()) record[key] = value;
        SetProfile(record, stageHigh);
        gm->curScore = score;
        // The write counter is a running total. It is read after the profile is stored, so the
        // difference covers the result alone.
        const long long before = DataManager::writeCount();
        win->OpenWinFail();
        writes = DataManager::writeCount() - before;
        return fail->list;
    }
    long long writes = 0;  // save files written by the last result
    // The message drawn after the record checks, over many seeds.
    std::set<MT> DrawnMessages(const nlohmann::ordered_json& changes, int score) {
        std::set<MT> seen;
        // Fixed seeds keep the outcome the same from run to run, and there are enough of them for
        // each possible draw to turn up.
        for (unsigned seed = 1; seed <= 120; ++seed) {
            engine::Random::InitState(seed);
            const List list = Fail(changes, score);
            EXPECT_GE(list.size(), 3u);
            EXPECT_EQ(list[0], MT::CurScore);
            // The callers use a score that breaks no record, so index 0 is the plain score and
            // index 1 the drawn reminder.
            if (list.size() >= 2) seen.insert(list[1]);
        }
        return seen;
    }
};

// Which messages stack for which runs. Catnip for a draw keeps the offers at the fixed
// "new cat" line, so each row has one answer.
TEST_F(WinFailTest, MessagesForRunsAndProfiles) {
    // The veteran's bests are 50 ever, 30 today and 20 on the stage, and the highest one beaten
    // picks the first line: 60 gives NewScore, 40 TodayHighScore, 25 StageHighScore and 3 just
    // CurScore. A newly opened stage goes before all of these, and the tutorial levels replace the
    // whole stack with one line.
    struct Case {
        const char* name;
        nlohmann::ordered_json changes;
        int score;
        List expected;
        bool fullCat = false;
    } cases[] = {
        {"tutorial level 0", {{"gameLevel", 0}}, 7, {MT::TutotialGameOver}},
        {"tutorial level 1", {{"gameLevel", 1}, {"catnip", 0}}, 30, {MT::TutotialGameOver}},
        {"first game ever, new player without a draw yet",
         {{"gameCount", 1},
          {"todayGameCount", 1},
          {"highScore", 0},
          {"todayHighScore", 0},
          {"catnip", 0},
          {"gachaCount", 0},
          {"todayScores", nlohmann::json::array()}},
         0,
         {MT::CurScore, MT::FirstMeetMSG, MT::NewCat}},
        {"new best ever, first of today", {}, 60, {MT::NewScore, MT::NewRecordMSG, MT::NewCat}},
        {"new best ever, beaten before today",
         {{"todayHighScoreCount", 1}},
         60,
         {MT::NewScore, MT::TodayNewScoreCount, MT::NewCat}},
        {"best ever of 1 is no record",
         {{"highScore", 0}, {"todayHighScore", 0}},
         1,
         {MT::CurScore, MT::SlidePlzMSG, MT::NewCat}},
        {"low score on the pad", {{"isControlPad", true}}, 1, {MT::CurScore, MT::PushBtnPlzMSG, MT::NewCat}},
        {"best of today, many runs", {}, 40, {MT::TodayHighScore, MT::TodayBestScoreMSG, MT::NewCat}},
        {"best of today, first run today",
         {{"todayGameCount", 1}, {"todayHighScoreCount", 2}},
         40,
         {MT::TodayHighScore, MT::TodayNewScoreCount, MT::ItsBeenMSG, MT::NewCat}},
        {"best of today, first run ever",
         {{"todayGameCount", 1}, {"gameCount", 1}},
         40,
         {MT::TodayHighScore, MT::TodayBestScoreMSG, MT::FirstMeetMSG, MT::NewCat}},
        {"stage record", {}, 25, {MT::StageHighScore, MT::StageHighScoreMSG, MT::NewCat}},
        {"first run today, no record",
         {{"todayGameCount", 1}},
         3,
         {MT::CurScore, MT::ItsBeenMSG, MT::NewCat}},
        {"a new stage opens",
         {{"todayGameCount", 1}, {"stageLimit", 3}},
         5,
         {MT::StageExpend, MT::CurScore, MT::ItsBeenMSG, MT::NewCat}},
        {"every cat owned",
         {{"todayGameCount", 1}, {"catnip", 0}},
         3,
         {MT::CurScore, MT::ItsBeenMSG, MT::FullCat},
         true},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each row, since the data object is shared by the whole loop.
        data->isFullCat = c.fullCat;
        EXPECT_EQ(Names(Fail(c.changes, c.score)), Names(c.expected));
    }
}

TEST_F(WinFailTest, StageRecordOfTwoIsNotAnnouncedButKept) {
    // A 2 beats the stored 1, so the record is saved, yet no StageHighScore line appears.
    // Announcing and saving have separate conditions, and a change to one must not move the other.
    const List list = Fail({{"todayGameCount", 1}}, 2, /*stageHigh=*/1);
    EXPECT_EQ(Names(list), Names({MT::CurScore, MT::ItsBeenMSG, MT::NewCat}));
    EXPECT_EQ(profile().listStageHigh()[0], 2);
}

// A best ever is also today's and the stage's best, counted once; the stage unlock and the run's
// score are recorded too, the score last, all in one save.
TEST_F(WinFailTest, RecordsBestScoresUnlocksAndTheRunsScore) {
    // 60 beats 50, 30 and 20 at once, so one run updates all three bests while today's record
    // counter goes up by just one. The stage limit moves from 3 to 4, and 60 joins the earlier 4
    // and 8.
    Fail({{"stageLimit", 3}}, 60);
    std::cout << "writes per stage result (new best, new stage): " << writes << "\n";
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(profile().highScore(), 60);
    EXPECT_EQ(profile().todayHighScore(), 60);
    EXPECT_EQ(profile().todayHighScoreCount(), 1);
    EXPECT_EQ(profile().listStageHigh()[0], 60);
    EXPECT_EQ(profile().stageLimit(), 4);
    EXPECT_TRUE(data->isNewStage);
    EXPECT_EQ(profile().todayScores(), (std::vector<int>{4, 8, 60}));

    // Today's best leaves the best ever alone.
    Fail({}, 40);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(profile().highScore(), 50);
    EXPECT_EQ(profile().todayHighScore(), 40);
    EXPECT_EQ(profile().listStageHigh()[0], 40);

    // The tutorial records only the score.
    Fail({{"gameLevel", 1}}, 70);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(profile().highScore(), 50);
    EXPECT_EQ(profile().todayHighScore(), 30);
    EXPECT_EQ(profile().listStageHigh()[0], 20);
    EXPECT_EQ(profile().todayScores(), (std::vector<int>{4, 8, 70}));
}

TEST_F(WinFailTest, GameOverGoesToAnalyticsFirst) {
    Fail({}, 25);
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(analytics->events.front().first, "GameOver");
    // The event does not carry the raw score: a run of 25 is reported as 2.
    EXPECT_EQ(analytics->events.front().second, (AnalyticsService::Values{{"GameScore", 2}}));
}

// The drawn reminder by today's grand slams; with fewer than four runs today the "lately" draw
// falls back to the last score.
TEST_F(WinFailTest, DrawnReminderRangesByTodaysGrandSlams) {
    // Without a grand slam today the best-ever and today's-best reminders are in the draw. The
    // first slam takes both out and brings in GrandSlam, and the second adds the count.
    struct Case {
        int slams;
        std::vector<int> today;
        std::set<MT> expected;
    } cases[] = {
        {0, {4, 8}, {MT::HighScoreis, MT::TodayHighScreis, MT::LastScoreis, MT::StageHighScoreis}},
        {0,
         {4, 8, 6, 9, 2},
         {MT::HighScoreis, MT::TodayHighScreis, MT::LastScoreis, MT::LatelyHighScore, MT::StageHighScoreis}},
        {1, {4, 8}, {MT::LastScoreis, MT::StageHighScoreis, MT::GrandSlam}},
        {1, {4, 8, 6, 9}, {MT::LastScoreis, MT::LatelyHighScore, MT::StageHighScoreis, MT::GrandSlam}},
        {2,
         {4, 8, 6, 9},
         {MT::LastScoreis, MT::LatelyHighScore, MT::StageHighScoreis, MT::GrandSlam, MT::GrandSlamCount}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slams " << c.slams << ", runs today " << c.today.size());
        const std::set<MT> seen =
            DrawnMessages({{"todayGrandSlamCount", c.slams}, {"todayScores", c.today}}, 3);
        // Both sides are sets, so they come out in the same order and the comparison is exact: a
        // message that was not drawn fails the test just like one that should not have been.
        EXPECT_EQ(Names(List(seen.begin(), seen.end())), Names(List(c.expected.begin(), c.expected.end())));
    }
}

// The number of runs today picks how many of the latest count: none up to three runs, three for
// four or five, five for six to ten, and ten beyond that. With 9, 8, 1, 2, 3, 1 the last five
// leave out the 9, so the best is 8.
TEST_F(WinFailTest, CheckPlayCountTakesTheBestOfTheLatestRuns) {
    struct Case {
        std::vector<int> today;
        bool counted;
        int best;
    } cases[] = {
        {{9, 1, 1}, false, 0},
        {{9, 1, 2, 3}, true, 3},                        // the last three
        {{9, 9, 1, 2, 3}, true, 3},                     // still three at five runs
        {{9, 8, 1, 2, 3, 1}, true, 8},                  // the last five from six
        {{30, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true, 1},     // still five at ten
        {{20, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true, 9},  // the last ten past ten
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.size());
        SetProfile({{"todayScores", c.today}});
        // Starts at a value that no run can score. The result is read only when the call reports
        // that there were enough runs.
        int best = -1;
        EXPECT_EQ(WinResult::CheckPlayCount(best), c.counted);
        if (c.counted) {
            EXPECT_EQ(best, c.best);
        }
    }
    // A drawn "lately" message stores what it quotes.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        // Index 1 is the drawn line; seeds that drew something else are passed over.
        if (Fail({{"todayScores", {9, 1, 2, 3, 4, 5}}}, 3)[1] != MT::LatelyHighScore) continue;
        // The last five of the six stored runs are 1 to 5, so the best is 5 and the older 9 no
        // longer counts. Adding this run's 3 to the end would not change that.
        EXPECT_EQ(profile().latelyHighScore(), 5);
        return;
    }
    // Reached only when none of the seeds gave the message, in which case nothing was checked and
    // the test must not pass.
    ADD_FAILURE() << "no seed drew the lately message";
}

// Catnip short of a draw: maybe the shortfall, then at most one advert offer; the 30-catnip one
// only once a day.
TEST_F(WinFailTest, CatnipOffersWhenADrawIsOutOfReach) {
    for (bool seenAd50 : {false, true}) {
        SCOPED_TRACE(seenAd50);
        std::set<std::string> tails;
        for (unsigned seed = 1; seed <= 150; ++seed) {
            engine::Random::InitState(seed);
            // 99 is one short of the 100 a draw costs, and a gachaCount of 1 means that this is
            // not the new player who is offered a cat regardless. The first run of the day with a
            // score of 3 fixes the first two lines.
            List list = Fail(
                {{"todayGameCount", 1}, {"catnip", 99}, {"gachaCount", 1}, {"isSeenTodayAD50", seenAd50}}, 3);
            ASSERT_GE(list.size(), 2u);
            // Cuts off those two fixed lines and keeps the offers as text, so a set can gather the
            // different endings.
            tails.insert(Names(List(list.begin() + 2, list.end())));
        }
        // The shortfall line is there or not, combined with no advert or one of the two regular
        // ones: six endings. The 30-catnip advert adds two more while it has not been seen today.
        std::set<std::string> expected = {Names({}),
                                          Names({MT::LeckOfCatnip}),
                                          Names({MT::ADOnePage}),
                                          Names({MT::AD30Sec}),
                                          Names({MT::LeckOfCatnip, MT::ADOnePage}),
                                          Names({MT::LeckOfCatnip, MT::AD30Sec})};
        if (!seenAd50) {
            expected.insert(Names({MT::AD50Catnip}));
            expected.insert(Names({MT::LeckOfCatnip, MT::AD50Catnip}));
        }
        EXPECT_EQ(tails, expected);
    }
}

// The cats are tried in the order of archiveCatList, and the first that is not owned and has its
// condition met is offered after the usual lines.
TEST_F(WinFailTest, OffersTheFirstAdoptableCatNotOwned) {
    // The row's id is 90000 plus the cat's number, while the archive list and the profile use the
    // bare number.
    auto cat = [this](int n, int type, int value) {
        DataCatRow row;
        row.Set_ID(90000 + n);
        row.Set_LikeFntType(type);
        row.Set_LikeFntValue(value);
        data->dataCat.AddList(row);
    };
    cat(5, 7, 1);   // ten games: met, but cat 5 is owned
    cat(6, 9, 0);   // no such achievement
    cat(7, 1, 80);  // best score 80: not met
    cat(8, 7, 10);  // ten games: met
    cat(9, 7, 1);   // met too, but 8 comes first
    data->archiveCatList = {5, 6, 7, 8, 9};
    auto owned = nlohmann::json::array();
    // In the profile a cat's slot holds its own number when owned and 0 when not; here that is cat
    // 5 alone.
    for (int i = 0; i < 100; ++i) owned.push_back(i == 5 ? 5 : 0);

    const List list = Fail({{"todayGameCount", 1}, {"catIDs", owned}}, 3);
    EXPECT_EQ(Names(list), Names({MT::CurScore, MT::ItsBeenMSG, MT::NewCat, MT::ArchiveCat}));
    EXPECT_EQ(fail->archiveCatID, 8);

    // Nothing qualifies when the only cats left are owned, unknown or out of reach.
    data->archiveCatList = {5, 6, 7};
    Fail({{"todayGameCount", 1}, {"catIDs", owned}}, 3);
    // With no cat to offer, the id must go back to 0 and not keep the 8 from the run before.
    EXPECT_EQ(fail->archiveCatID, 0);
    EXPECT_EQ(std::count(fail->list.begin(), fail->list.end(), MT::ArchiveCat), 0);

    // Adopting: the gacha shows that cat, which joins the profile.
    data->archiveCatList = {5, 6, 7, 8, 9};
    Fail({{"todayGameCount", 1}, {"catIDs", owned}}, 3);
    // Gives all four lines time to appear; the adoption button belongs to the last one.
    Seconds(0.5f);
    auto* adopt = dynamic_cast<BtnMiniWindow*>(Windows().back());
    ASSERT_NE(adopt, nullptr);
    adopt->btn->onClick().Invoke();
    EXPECT_EQ(data->catGachaID, 8);
    // The cat is in the profile right after the click, before the gacha scene has loaded.
    EXPECT_EQ(profile().catIDs()[8], 8);
    Seconds(1.5f);
    EXPECT_EQ(loads, (std::vector<std::string>{"CatGacha"}));
}

// A full-screen advert comes either from a score above 10, whatever the counter says, or from a
// high enough counter. Showing one sets the counter to 0; otherwise it stays unchanged, so this
// step does not count the run itself.
TEST_F(WinFailTest, GameOverInterstitialByScoreAndRunsSinceTheLast) {
    struct Case {
        const char* name;
        int gameLevel, score, counter;
        bool shown;
        int counterAfter;
    } cases[] = {
        {"first game over after start", 2, 0, 5, true, 0},
        {"score 5 with counter 1", 2, 5, 1, false, 1},
        {"score above 10", 2, 11, 0, true, 0},
        {"score of 10", 2, 10, 1, false, 1},
        {"tutorial", 1, 30, 5, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->shown.clear();
        // The counter and the list of shown adverts are carried from row to row, so both are set
        // afresh here.
        data->gameCountAD = c.counter;
        Fail({{"gameLevel", c.gameLevel}}, c.score);
        EXPECT_EQ(ads->shown, c.shown ? std::vector<std::string>{ADManager::Instance()->stageBetween}
                                      : std::vector<std::string>{});
        EXPECT_EQ(data->gameCountAD, c.counterAfter);
    }
}

TEST_F(WinFailTest, MessagesStackCentredOneEveryTenthOfASecond) {
    // Lines are 300 apart and centred on 0, so the top one sits at 150 times the count less one:
    // for four lines that is 450, then 150, -150 and -450.
    struct Case {
        List list;
        std::vector<float> heights;
    } cases[] = {
        {{MT::CurScore}, {0}},
        {{MT::CurScore, MT::ItsBeenMSG}, {150, -150}},
        {{MT::CurScore, MT::ItsBeenMSG, MT::NewCat}, {300, 0, -300}},
        {{MT::StageExpend, MT::CurScore, MT::ItsBeenMSG, MT::NewCat}, {450, 150, -150, -450}},
    };
    AudioManager* audio = AudioManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.size());
        // Emptied so that the clip found below was set by this opening and not by the previous
        // row.
        audio->source(Channel::Sound)->SetClip(nullptr);
        fail->OpenWindows(c.list, 0);
        EXPECT_TRUE(fail->gameObject()->activeSelf());
        // From the second row on this also shows that opening a new list removes the windows of
        // the old one.
        EXPECT_EQ(Windows().size(), 1u) << "the first line shows at once";
        EXPECT_EQ(audio->source(Channel::Sound)->clip(), audio->audioDictionary.at("shup"));
        for (size_t i = 1; i < c.list.size(); ++i) {
            // Slightly more than the tenth of a second between lines, so each step brings exactly
            // one more window.
            Seconds(0.11f);
            EXPECT_EQ(Windows().size(), i + 1);
        }
        // Extra time in which no further window may appear, as the heights are compared as a whole
        // list.
        Seconds(0.3f);
        std::vector<float> heights;
        for (MiniWindow* w : Windows())
            heights.push_back(static_cast<engine::RectTransform*>(w->transform())->offsetMin().y);
        EXPECT_EQ(heights, c.heights);
    }
}

TEST_F(WinFailTest, LinesQuoteTheRunAndTheProfile) {
    // Runs earlier today: 4, 8 and 3; this run's 6 is in the list by the time the line shows.
    for (unsigned seed = 1;; ++seed) {
        // Puts an end to the search: if no seed below 100 gives the wanted line, the test fails
        // and does not loop for good.
        ASSERT_LT(seed, 100u) << "no seed drew the last score";
        engine::Random::InitState(seed);
        if (Fail({{"todayScores", {4, 8, 3}}}, 6)[1] == MT::LastScoreis) break;
    }
    Seconds(0.5f);
    ASSERT_EQ(fail->shown.size(), 3u);
    EXPECT_EQ(fail->shown[0].second, "t4" + GreenNumber(6));
    // The 6 of this run is already the last entry, so the line has to look one further back to
    // quote the 3.
    EXPECT_EQ(fail->shown[1].second, "t12" + GreenNumber(3));

    // Earlier runs today all ended in clears: the line quotes this run.
    for (unsigned seed = 1;; ++seed) {
        ASSERT_LT(seed, 100u) << "no seed drew the last score";
        engine::Random::InitState(seed);
        if (Fail({{"todayScores", nlohmann::json::array()}}, 6)[1] == MT::LastScoreis) break;
    }
    Seconds(0.5f);
    // With no earlier run there is nothing further back, and the line falls back to this run's own
    // 6.
    EXPECT_EQ(fail->shown[1].second, "t12" + GreenNumber(6));

    // The stage's record slot and a picked text from its range.
    for (unsigned seed = 1;; ++seed) {
        ASSERT_LT(seed, 100u) << "no seed drew the stage best";
        engine::Random::InitState(seed);
        if (Fail({}, 3, /*stageHigh=*/27)[1] == MT::StageHighScoreis) break;
    }
    Seconds(0.5f);
    // The stage record of 27 is quoted, not the 3 just scored, because the run did not beat it.
    EXPECT_EQ(fail->shown[1].second, "t37" + GreenNumber(27));
    Fail({{"gameLevel", 0}}, 3);
    // No time needs to pass here, since the first line is shown at once. The tip is one of four
    // picked at random, so any of them is accepted.
    const std::string& tip = fail->shown[0].second;
    EXPECT_TRUE(tip == "t49" || tip == "t50" || tip == "t51" || tip == "t52") << tip;
}

// The interface keeps the result root off until a run ends.
TEST_F(WinFailTest, OpensUnderARootThatWasOff) {
    // Opening has to switch the root on as well as the window itself: a child that is active under
    // an inactive parent is still not visible.
    win->gameObject()->SetActive(false);
    win->Init();
    Fail({{"todayGameCount", 1}}, 3);
    EXPECT_TRUE(fail->gameObject()->activeInHierarchy());
    EXPECT_TRUE(win->bg->gameObject()->activeInHierarchy());
    Seconds(0.5f);
    EXPECT_EQ(Windows().size(), 3u);
}

TEST_F(WinFailTest, RunReportListsTheLinesShown) {
    Fail({{"todayGameCount", 1}}, 3);
    Seconds(0.5f);
    // Collected after all three lines have appeared. The report keeps their order and the raw
    // text, colour markup included.
    const nlohmann::json report = engine::RunReport::Collect();
    ASSERT_TRUE(report.contains("failMessages"));
    EXPECT_EQ(report["failMessages"],
              nlohmann::json::parse(R"([{"type":"CurScore","text":"t4<color=#00ff00>3</color>"},
                                        {"type":"ItsBeenMSG","text":"t26"},
                                        {"type":"NewCat","text":"t2"}])"));
}

// Catnip 99 and a paid "+10": the offers go, the shortfall gives way to the new cat.
TEST_F(WinFailTest, PaidAdvertReopensWithoutTheOffers) {
    // 99 plus the 10 earned makes 109, enough for a draw. That is why the shortfall line is
    // replaced by the new cat and not merely removed.
    SetProfile({{"gameLevel", 2}, {"catnip", 99}, {"gachaCount", 1}, {"adSeenCount", 0}});
    fail->OpenWindows({MT::CurScore, MT::LeckOfCatnip, MT::AD30Sec}, 0);
    Seconds(0.5f);
    auto* offer = dynamic_cast<BtnMiniWindow*>(Windows().back());
    ASSERT_NE(offer, nullptr);
    offer->btn->onClick().Invoke();
    // Pressing the offer already marks the advert as seen and counts it. The catnip is added only
    // when the advert reports that it finished.
    EXPECT_TRUE(data->isSeenAD);
    EXPECT_EQ(profile().adSeenCount(), 1);
    ASSERT_EQ(ads->shown, (std::vector<std::string>{ADManager::Instance()->RewardCatnip10}));

    ads->Finish(AdResult::Finished);
    EXPECT_EQ(profile().catnip(), 109);
    // The window keeps a flag of its own, set by the payment, and the rebuilt list then leaves out
    // the advert offers.
    EXPECT_TRUE(fail->isSeenAD);
    EXPECT_EQ(Names(fail->list), Names({MT::CurScore, MT::NewCat}));
    Seconds(0.5f);
    ASSERT_EQ(Windows().size(), 2u) << "the old lines are gone";
    EXPECT_EQ(fail->shown.back().second, "t2");
}

TEST_F(WinFailTest, AdvertThatDoesNotPayChangesNothing) {
    SetProfile({{"gameLevel", 2}, {"catnip", 20}, {"gachaCount", 1}});
    const List list = {MT::CurScore, MT::AD50Catnip};
    fail->OpenWindows(list, 0);
    Seconds(0.2f);
    auto* offer = dynamic_cast<BtnMiniWindow*>(Windows().back());
    ASSERT_NE(offer, nullptr);
    offer->btn->onClick().Invoke();
    // A skipped advert still reports back, but it must neither add catnip nor rebuild the lines.
    ads->Finish(AdResult::Skipped);
    Seconds(0.2f);
    EXPECT_EQ(profile().catnip(), 20);
    EXPECT_EQ(fail->list, list);
    EXPECT_EQ(Windows().size(), 2u);
    EXPECT_FALSE(offer->btn->interactable()) << "the pressed offer stays pressed";

    // Invoking the event again on the used offer must not reach the advert service, so the count
    // stays at one.
    offer->btn->onClick().Invoke();
    EXPECT_EQ(ads->shown.size(), 1u) << "a pressed offer shows no second advert";
}

TEST_F(WinFailTest, ThirtyCatnipAdvertSetsTheDailyFlag) {
    SetProfile({{"gameLevel", 2}, {"catnip", 20}, {"gachaCount", 1}});
    fail->OpenWindows({MT::CurScore, MT::AD50Catnip}, 0);
    Seconds(0.2f);
    dynamic_cast<BtnMiniWindow*>(Windows().back())->btn->onClick().Invoke();
    ASSERT_EQ(ads->shown, (std::vector<std::string>{ADManager::Instance()->RewardCatnip30}));
    ads->Finish(AdResult::Finished);
    // 20 plus 30 is 50, still below the cost of a draw. The rebuilt list therefore gains the
    // shortfall line, which the opening list did not have, in place of the offer.
    EXPECT_EQ(profile().catnip(), 50);
    EXPECT_TRUE(profile().isSeenTodayAD50());
    EXPECT_EQ(Names(fail->list), Names({MT::CurScore, MT::LeckOfCatnip}));
}

TEST_F(WinFailTest, ButtonsChangeSceneOnce) {
    struct Case {
        bool lobby;
        const char* scene;
    } cases[] = {{true, "Lobby"}, {false, "InGame"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Compares addresses to skip the first row, for which the test framework has already run
        // SetUp.
        if (&c != cases) {
            // The load replaced the scene: start again from nothing.
            TearDown();
            SetUp();
        }
        Fail({{"todayGameCount", 1}}, 3);
        engine::Button* b = (c.lobby ? fail->btnLobby : fail->btnRestart).get();
        ASSERT_NE(b, nullptr);
        b->onClick().Invoke();
        // A second click before the load must not ask for the scene again; the recorded loads hold
        // a single name after the wait.
        b->onClick().Invoke();
        Seconds(1.5f);
        EXPECT_EQ(loads, (std::vector<std::string>{c.scene}));
    }
}

TEST_F(WinFailTest, LobbyInterstitialWithoutAnAdvertAfterMoreThanThreeRuns) {
    // Both conditions are needed: a counter of 3 is not enough, and 5 does not help once an advert
    // has been seen.
    struct Case {
        bool seenAD;
        int counter;
        bool shown;
    } cases[] = {{false, 4, true}, {false, 3, false}, {true, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        // The window is reused for each row, so it is set up again before its lobby button is
        // pushed.
        fail->Init();
        ads->shown.clear();
        data->isSeenAD = c.seenAD;
        data->gameCountAD = c.counter;
        fail->PushBtnLobby();
        // The second push must not show another advert, so the count stays at one.
        fail->PushBtnLobby();
        EXPECT_EQ(ads->shown.size(), c.shown ? 1u : 0u);
        // Showing the advert starts the counter over; when none is shown it keeps its value for
        // the next chance.
        EXPECT_EQ(data->gameCountAD, c.shown ? 0 : c.counter);
    }
}

}  // namespace
