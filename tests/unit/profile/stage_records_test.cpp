/*
 * Feeds results, grand slams, stage draws and counters to a user profile, then compares its
 * getters and the save read back from disk. A test that needs a certain starting point writes the
 * save before StartProfile, which takes its values from there. The save is read straight after an
 * operation, so the operation has to store its own change. Where a table shares one profile, its
 * rows depend on the order they run in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/platform/Random.h"
#include "tests/unit/profile/ProfileFixture.h"

using nlohmann::ordered_json;

namespace {

using StageRecords = ProfileFixture;

// Which best the result window announces: the first of the three that says yes.
enum class Announced { None, Ever, Today, Stage };

// Each call both records the score and answers whether it was a best, and the first yes ends the
// chain. That call must therefore raise the lower bests too: with bests 50, 10 and 5, a 30 fails
// the first call, and the second lifts both today's and the stage's best to 30.
Announced RecordResult(UserInfoManager& m, int stageNo, int score) {
    if (m.UpdateHighScore(stageNo, score)) return Announced::Ever;
    if (m.UpdateTodayHighScore(stageNo, score)) return Announced::Today;
    if (m.UpdateStageHighScore(stageNo, score)) return Announced::Stage;
    return Announced::None;
}

TEST_F(StageRecords, AResultAnnouncesOneBestAndNoBestEverGoesDown) {
    struct Case {
        const char* name;
        int high, today, stageHigh, score;
        Announced announced;
        // The count rises for a best ever or a best of today, but not for a stage best.
        int highAfter, todayAfter, stageAfter, countAfter;
    } cases[] = {
        {"new best ever", 20, 10, 5, 30, Announced::Ever, 30, 30, 30, 1},
        {"best of today", 50, 10, 5, 30, Announced::Today, 50, 30, 30, 1},
        {"best of the stage", 50, 40, 5, 30, Announced::Stage, 50, 40, 30, 0},
        {"nothing new", 50, 40, 35, 30, Announced::None, 50, 40, 35, 0},
        {"a full score is always announced", 150, 120, 130, 100, Announced::Ever, 150, 120, 130, 1},
        {"an equal score is not a best", 30, 30, 30, 30, Announced::None, 30, 30, 30, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        std::vector<int> stageHigh(200, 0);
        // Stage 60007 uses slot 7, its distance from 60000.
        stageHigh[7] = c.stageHigh;
        WriteSaveWith({{"highScore", c.high},
                       {"todayHighScore", c.today},
                       {"listStageHigh", stageHigh},
                       {"sectors", {1}}});
        UserInfoManager* m = StartProfile();
        EXPECT_EQ(RecordResult(*m, 60007, c.score), c.announced);
        EXPECT_EQ(m->highScore(), c.highAfter);
        EXPECT_EQ(m->todayHighScore(), c.todayAfter);
        EXPECT_EQ(m->listStageHigh()[7], c.stageAfter);
        EXPECT_EQ(m->todayHighScoreCount(), c.countAfter);
        EXPECT_EQ(ReadSave()["highScore"], c.highAfter);
    }
}

// The slot is the stage number less 60000, valid from 0 to 199: 60199 is the last, 60200 is one
// past it and 50001 lies below the start.
TEST_F(StageRecords, StageSlotsAreTheRandomStagesOnly) {
    UserInfoManager* m = StartProfile();
    struct Case {
        int stageNo;
        bool recorded;
        int slot;
    } cases[] = {{60199, true, 199}, {60000, true, 0}, {60200, false, -1}, {50001, false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stageNo);
        EXPECT_EQ(m->UpdateStageHighScore(c.stageNo, 40), c.recorded);
        if (c.recorded) {
            EXPECT_EQ(m->listStageHigh()[static_cast<size_t>(c.slot)], 40);
        }
    }
}

TEST_F(StageRecords, AGrandSlamCountsPerSlotAndAsA99) {
    UserInfoManager* m = StartProfile();
    m->UpdateStageGrandSlam(60003);
    m->UpdateStageGrandSlam(60003);
    m->UpdateStageGrandSlam(60010);
    EXPECT_TRUE(m->GetStageGrandSlam(60003));
    EXPECT_FALSE(m->GetStageGrandSlam(60004));
    EXPECT_FALSE(m->GetStageGrandSlam(60250));
    EXPECT_EQ(m->listStageGrandSlam()[3], 2);
    EXPECT_EQ(m->GetGrandSlamCount(), 3);
    EXPECT_EQ(m->todayGrandSlamCount(), 3);
    EXPECT_EQ(m->highScore(), 99);
    // The 99 is recorded through the best score ever, so only the first slam gets to the stage list.
    EXPECT_EQ(m->listStageHigh()[3], 99);
    EXPECT_EQ(m->listStageHigh()[10], 0);
    const auto j = ReadSave();
    EXPECT_EQ(j["isGrandSlam"], true);
    EXPECT_EQ(j["listStageGrandSlam"][3], 2);
}

// The choice is 50001 at first and 50002 at level 1. Level 2 leads to the 60000 range, with 60000
// itself available before anything is unlocked.
TEST_F(StageRecords, StageChoiceFollowsTheTutorialLevelAndTheUnlockedStages) {
    UserInfoManager* m = StartProfile();
    EXPECT_EQ(m->RandomStageID(false), 50001);
    m->SetLevelUpGameLevel(1);
    EXPECT_EQ(m->RandomStageID(true), 50002);
    m->SetLevelUpGameLevel(2);
    EXPECT_EQ(m->RandomStageID(false), 60000);
    // A 4 is too low to unlock a stage, a 5 is enough. Three unlocks open 60000 to 60002, and
    // passing true asks for the newest of them.
    EXPECT_FALSE(m->StageExpend(4));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m->StageExpend(5));
    EXPECT_EQ(m->RandomStageID(true), 60002);
    std::set<int> drawn;
    // The fixed seed makes the draws repeatable, and 200 draws over three stages leave practically
    // no chance of missing one.
    engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) drawn.insert(m->RandomStageID(false));
    EXPECT_EQ(drawn, (std::set<int>{60000, 60001, 60002}));

    // Eight more unlocks after the first three reach the cap of 11, where even a 6 is refused.
    for (int i = 3; i < 11; ++i) EXPECT_TRUE(m->StageExpend(6));
    EXPECT_FALSE(m->StageExpend(6));
    EXPECT_EQ(m->stageLimit(), 11);
    EXPECT_EQ(ReadSave()["stageLimit"], 11);
}

// The rows share one profile, so an expected value includes earlier rows: two games and then one
// more make todayGameCount 3.
TEST_F(StageRecords, CountersAndFlags) {
    UserInfoManager* m = StartProfile();
    struct Case {
        const char* name;
        std::function<void()> op;
        const char* member;
        int times;
        ordered_json after;
    } cases[] = {
        {"games", [&] { m->AddGamecount(); }, "gameCount", 2, 2},
        {"games today", [&] { m->AddGamecount(); }, "todayGameCount", 1, 3},
        {"hit high", [&] { m->AddHitHighDieCount(); }, "hitHighDieCount", 3, 3},
        {"falls", [&] { m->AddFallDieCount(); }, "fallDieCount", 1, 1},
        {"edges", [&] { m->AddEdgeDieCount(); }, "edgeDieCount", 2, 2},
        {"cat hits", [&] { m->AddCatHitDieCount(); }, "catHitDiecount", 1, 1},
        {"adverts", [&] { m->AddAdSeenCount(); }, "adSeenCount", 2, 2},
        {"gacha draws", [&] { m->AddGachaCount(); }, "gachaCount", 1, 1},
        {"gacha picks", [&] { m->AddGachaPickCount(); }, "gachaPickcount", 1, 1},
        {"today's scores", [&] { m->AddTodayScore(17); }, "todayScores", 2, {17, 17}},
        {"latest score", [&] { m->SetLatelyHighScore(12); }, "latelyHighScore", 1, 12},
        {"advert 50", [&] { m->SetSeeAD50(); }, "isSeenTodayAD50", 1, true},
        {"UI level", [&] { EXPECT_EQ(m->UILevelUp(3), 3); }, "isUILevelUp", 1, true},
        {"UI level shown", [&] { m->DoneUILevelUp(); }, "isUILevelUp", 1, false},
        {"next stage", [&] { m->NextStage(); }, "clearStage", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.times; ++i) c.op();
        EXPECT_EQ(ReadSave()[c.member], c.after);
    }
    EXPECT_EQ(m->GetHighScore(), 17);
    EXPECT_EQ(m->uilevel(), 3);
}

TEST_F(StageRecords, LimitsThatChangeNothing) {
    WriteSaveWith({{"clearStage", 20}, {"sectors", {1}}});
    UserInfoManager* m = StartProfile();
    EXPECT_EQ(m->GetHighScore(), 0) << "no score today";
    // An operation that changes nothing must not write: a marker in place of the file survives.
    struct Case {
        const char* name;
        std::function<void()> op;
    } cases[] = {
        {"story complete", [&] { m->NextStage(); }},
        {"tutorial seen twice", [&] { m->SeenToturial(1); }},
        {"no such tutorial", [&] { m->SeenToturial(2); }},
        {"too low to unlock", [&] { m->StageExpend(4); }},
    };
    // The first viewing happens before the table, so that the row for tutorial 1 is a repeat. The
    // list has two slots, which makes 2 the first number out of range.
    m->SeenToturial(1);
    EXPECT_EQ(ReadSave()["listSeenTutorial"], ordered_json({false, true}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSave("marker");
        c.op();
        EXPECT_EQ(ReadSaveText(), "marker");
    }
    EXPECT_EQ(m->clearStage(), 20);
}

}  // namespace
