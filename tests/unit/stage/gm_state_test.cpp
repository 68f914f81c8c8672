/*
 * Drives the stage state machine by hand and checks when it ticks, when it changes state and what
 * it records. A test usually sets the remaining stage time or the state directly, steps whole
 * frames, then reads the manager's state, its tic count and the player's counters. The beat is the
 * thread through these tests: a train step, a crash and a stage clear all land on a tic, and the
 * first tic comes on the 24th frame at starting speed. The fixture has to build the scene before
 * the manager is fetched, and the user info is initialised anew for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/time/FrameLoop.h"
#include "game/GameData/GameData.h"
#include "game/profile/EventManager.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/GameManager.h"
#include "train_fixture.h"

namespace {

// The state machine on the train fixture's map, its frame driven by the test (the behaviour is
// disabled so the scene's own update and set-up stay out of the way).
class GameManagerTest : public TrainFixture {
protected:
    // The base set-up comes first because it builds the scene the manager belongs to. User info is
    // then initialised so that tests can expect plain totals, such as a game count of 1 after one
    // press.
    void SetUp() override {
        TrainFixture::SetUp();
        UserInfoManager::Instance()->Init();
        gm = GameManager::Instance();  // the fixture's, disabled
        // A clear run to the right along the top row.
        Start({0.5f, 9.5f}, Direction::Right);
    }

    // One engine frame, then the state machine's update for it.
    void Frame() {
        // The engine steps first so that the update sees this frame's input: a pointer pressed
        // before Frame() is acted on within that same call.
        engine::FrameLoop::StepFrames(1);
        gm->Update();
    }

    // Returns the live record, so a test that compares before and after has to copy it first.
    const UserInfo& user() const { return UserInfoManager::Instance()->userInfo(); }

    // Not owned. It belongs to the current world, so a test that resets the world has to fetch it
    // again.
    GameManager* gm = nullptr;
};

TEST_F(GameManagerTest, BeatFiresOnWholeFramesAndDropsTheExcess) {
    gm->curStageTime = 100;
    gm->ChangeStateGame();
    // 0.37 s is 22.2 frames: 23 frames add time, the 24th fires. A carried excess would make the
    // second and later tics a frame shorter.
    std::vector<int> ticFrames;
    // 72 frames are three beats of 24. The counter is read on both sides of the frame so that the
    // exact frame of a tic is noted, not just the total.
    for (int frame = 1; frame <= 72; ++frame) {
        const int before = gm->ticCount;
        Frame();
        if (gm->ticCount != before) ticFrames.push_back(frame);
    }
    EXPECT_EQ(ticFrames, (std::vector<int>{24, 48, 72}));
    EXPECT_EQ(gm->state(), GameManager::State::Game);
    // One tile per tic: from x 0.5, three tics bring the head to 3.5.
    EXPECT_FLOAT_EQ(cats->GetCoordHeadCatCur().x, 3.5f);
}

// The speed is the length of a beat in seconds, so speeding up makes it smaller. Each step is
// 0.02: four steps take 0.37 to 0.29, and ten reach the lower bound of 0.17.
TEST_F(GameManagerTest, SpeedStepsHoldAtTheirBounds) {
    for (int i = 0; i < 3; ++i) gm->ReduceSpeed();
    EXPECT_FLOAT_EQ(gm->speedTic(), 0.37f);
    for (int i = 0; i < 4; ++i) gm->IncreaseSpeed();
    EXPECT_NEAR(gm->speedTic(), 0.29f, 1e-5);
    // Six more reach 0.17, where it holds.
    for (int i = 0; i < 6; ++i) gm->IncreaseSpeed();
    EXPECT_NEAR(gm->speedTic(), 0.17f, 1e-5);
    for (int i = 0; i < 5; ++i) gm->IncreaseSpeed();
    EXPECT_FLOAT_EQ(gm->speedTic(), 0.17f);
    // Ten steps are enough to climb from 0.17 back to 0.37; the other ten check that the upper
    // bound holds.
    for (int i = 0; i < 20; ++i) gm->ReduceSpeed();
    EXPECT_FLOAT_EQ(gm->speedTic(), 0.37f);
}

// The time is tested before the frame is taken off it, and only a value below zero ends the game.
// Starting at 0, the first frame passes and leaves about -1/60; the second finds that and ends the
// run as Shocking.
TEST_F(GameManagerTest, StageTimeAtExactlyZeroStillPlays) {
    gm->curStageTime = 0;
    gm->ChangeStateGame();
    Frame();
    EXPECT_EQ(gm->state(), GameManager::State::Game);
    EXPECT_LT(gm->curStageTime, 0);
    Frame();
    EXPECT_EQ(gm->state(), GameManager::State::GameOver);
    EXPECT_EQ(gm->lastDyingType, DyingType::Shocking);
}

TEST_F(GameManagerTest, AreaStagesRunWithoutTheStageTimer) {
    GameData::Instance()->stageInfo.targetType = TargetType::AreaBase;
    // On a timed stage a negative time would end the game on the first frame. Here it must neither
    // end the run nor be counted down further.
    gm->curStageTime = -1;
    gm->ChangeStateGame();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(gm->state(), GameManager::State::Game);
    EXPECT_FLOAT_EQ(gm->curStageTime, -1);
}

TEST_F(GameManagerTest, ReadyTurnsToGameAtTheFirstPress) {
    GameData* data = GameData::Instance();
    // The counter is compared with its value on entry, so the test does not depend on what it held
    // before.
    const int adCount = data->gameCountAD;
    data->isSeenAD = true;
    gm->curStageTime = 100;
    Frame();  // Init -> Ready
    ASSERT_EQ(gm->state(), GameManager::State::Ready);
    // Half a second without input: waiting alone must not start the run or let the beat advance.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(gm->state(), GameManager::State::Ready);
    EXPECT_EQ(gm->ticCount, 0);

    // The pointer stays down from here on, so the later frames see it held rather than newly
    // pressed.
    engine::Input::SetPointer(true, {10, 10});
    Frame();
    EXPECT_EQ(gm->state(), GameManager::State::Game);
    EXPECT_EQ(user().gameCount, 1);
    EXPECT_EQ(data->gameCountAD, adCount + 1);
    EXPECT_FALSE(data->isSeenAD);
    // Holding the pointer is not a second press.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(user().gameCount, 1);
}

TEST_F(GameManagerTest, GameOverCountsItsCauseOnce) {
    struct Case {
        DyingType cause;
        // How much each death counter should rise for the cause. Shocking raises none of the four.
        int fall, hitHigh, edge, catHit;
    };
    const Case cases[] = {
        {DyingType::Falling, 1, 0, 0, 0}, {DyingType::HitHigh, 0, 1, 0, 0},  {DyingType::EdgeHit, 0, 0, 1, 0},
        {DyingType::CatHit, 0, 0, 0, 1},  {DyingType::Shocking, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.cause));
        // A copy, not a reference: user() returns the live record, and a reference would change
        // along with the counters and make each difference zero.
        UserInfo before = user();
        // Puts the machine back into play, since the previous case left it in GameOver, where
        // further game overs are ignored.
        gm->curState = GameManager::State::Game;
        gm->DoGameOver(c.cause);
        gm->DoGameOver(c.cause);  // a game over happens once
        // A different cause on the repeat call shows a leak that the same cause could hide: for
        // HitHigh, the fall counter would rise from its expected 0.
        gm->DoGameOver(DyingType::Falling);
        EXPECT_EQ(gm->state(), GameManager::State::GameOver);
        EXPECT_EQ(user().fallDieCount - before.fallDieCount, c.fall);
        EXPECT_EQ(user().hitHighDieCount - before.hitHighDieCount, c.hitHigh);
        EXPECT_EQ(user().edgeDieCount - before.edgeDieCount, c.edge);
        EXPECT_EQ(user().catHitDiecount - before.catHitDiecount, c.catHit);
    }
}

TEST_F(GameManagerTest, FailedStepEndsTheFrameAndNothingMovesAfter) {
    // Head on the right limit facing the edge: the first tic crashes.
    engine::World::Reset();
    // Calls the base set-up rather than this class's own, which would start the train at the left
    // end of the row. The reset discarded the first world, so user info and the manager pointer
    // are renewed too.
    TrainFixture::SetUp();
    UserInfoManager::Instance()->Init();
    gm = GameManager::Instance();
    Start({9.5f, 9.5f}, Direction::Right);
    gm->curStageTime = 100;
    gm->ChangeStateGame();
    for (int i = 0; i < 24; ++i) Frame();
    EXPECT_EQ(gm->state(), GameManager::State::GameOver);
    EXPECT_EQ(gm->lastDyingType, DyingType::EdgeHit);
    // The tic that crashes is not counted, because the step failed.
    EXPECT_EQ(gm->ticCount, 0);
    EXPECT_EQ(user().edgeDieCount, 1);
    // Another 30 frames would cover a further beat, so an unchanged clock shows that the finished
    // run is no longer advanced.
    const float timeLeft = gm->curStageTime;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(gm->curStageTime, timeLeft);
}

TEST_F(GameManagerTest, TutorialWindowHoldsTheStageUntilClosed) {
    gm->curStageTime = 100;
    gm->ChangeStateGame();
    // The tic falls on frame 24, which leaves six frames already spent on the next beat when the
    // window opens.
    for (int i = 0; i < 30; ++i) Frame();
    ASSERT_EQ(gm->ticCount, 1);
    gm->ChangeStateTutorial(1);
    const float timeLeft = gm->curStageTime;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(gm->state(), GameManager::State::Tutorial);
    EXPECT_EQ(gm->ticCount, 1);
    EXPECT_FLOAT_EQ(gm->curStageTime, timeLeft);
    gm->OffTutorial();
    EXPECT_EQ(gm->state(), GameManager::State::Game);
    // Long enough for one more tic and too short for two, whether the beat resumes where it stood
    // (18th frame) or starts over (24th).
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(gm->ticCount, 2);
}

// A run held by a pause or a help window still takes a meeting: the target is already counted.
TEST_F(GameManagerTest, MeetTargetActsWhileARunIsPlayedOrHeld) {
    using S = GameManager::State;
    // The display event serves as the probe: a meeting that is taken raises it once, and one that
    // is refused raises nothing.
    int shown = 0;
    EventManager::Instance()->DisplayTargetAmount.Subscribe(this, [&] { ++shown; });
    for (auto [state, takes] :
         {std::pair{S::Ready, false}, std::pair{S::Game, true}, std::pair{S::Pause, true},
          std::pair{S::Tutorial, true}, std::pair{S::GameOver, false}, std::pair{S::GameClear, false}}) {
        SCOPED_TRACE(static_cast<int>(state));
        const int before = shown;
        // The state is written directly, so each one is tried without playing up to it.
        gm->curState = state;
        gm->MeetTarget(TargetType::Fight);
        EXPECT_EQ(shown - before, takes ? 1 : 0);
    }
}

TEST_F(GameManagerTest, ClearComesAtTheNextTicAndAdvancesOnlyStoryStages) {
    for (auto [type, advance] :
         {std::pair{TargetType::GarheringCat, 1}, std::pair{TargetType::RandomNormal, 0}}) {
        SCOPED_TRACE(static_cast<int>(type));
        GameData::Instance()->stageInfo.targetType = type;
        const int cleared = user().clearStage;
        gm->curState = GameManager::State::Game;
        gm->curStageTime = 100;
        // Both passes start from an empty beat, so the 23 quiet frames and the tic on the 24th
        // hold for the second stage type as well.
        gm->curTime = 0;
        // Raising the flag does not end the stage at once; the running beat is finished first.
        gm->isClear = true;
        const int tics = gm->ticCount;
        for (int i = 0; i < 23; ++i) Frame();
        EXPECT_EQ(gm->state(), GameManager::State::Game);
        Frame();
        EXPECT_EQ(gm->state(), GameManager::State::GameClear);
        EXPECT_EQ(gm->ticCount, tics);  // the clearing tic does not step the train
        EXPECT_EQ(user().clearStage, cleared + advance);
    }
}

TEST_F(GameManagerTest, CatnipIsEarnedAndShown) {
    int shown = 0;
    EventManager::Instance()->DisplayCatnipAmount.Subscribe(this, [&] { ++shown; });
    // The balance is read first so that the check is on the one catnip gained, not on the total.
    const int before = UserInfoManager::Instance()->catnip();
    gm->MeetCatnip();
    EXPECT_EQ(UserInfoManager::Instance()->catnip(), before + 1);
    EXPECT_EQ(shown, 1);
}

TEST_F(GameManagerTest, LackOfCostNamesTheCurrency) {
    const std::pair<CostType, const char*> cases[] = {{CostType::CatJelly, "Lack : CatJelly"},
                                                      {CostType::Catnip, "Lack : Catnip"},
                                                      {CostType::Bell, "Lack : Bell"},
                                                      {CostType::Default, "Lack Unknown"}};
    for (const auto& [type, text] : cases) {
        // A new capture for each currency, so text logged for an earlier one cannot satisfy the
        // check.
        engine::Log::Capture capture;
        gm->LackOfCost(type);
        EXPECT_TRUE(capture.Contains(text)) << text;
    }
}

TEST_F(GameManagerTest, NewStageExpendFlagsTheNextSetUpOnce) {
    gm->NewStageExpend();
    GameData* data = GameData::Instance();
    // Reading the flag also clears it, so the first read gives true and the second false. An extra
    // read before these would use it up.
    EXPECT_TRUE(data->GetIsNewStage());
    EXPECT_FALSE(data->GetIsNewStage());
}

}  // namespace
