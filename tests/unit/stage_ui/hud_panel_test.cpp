/*
 * Drives the timer and target halves of the stage's upper panel and reads back what the player
 * would see: texts, colours, sprites, visibility and running tweens. A test sets up a stage, calls
 * Init with the stage kind, then usually InGameState, and from there sends values either straight
 * to the part or through the EventManager singleton. Because those events outlive a single table
 * row, loops that open several stages clear them before the next row. The last two tests go
 * through GameUpPanel instead and step frames to watch its timed count-ups.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "engine/time/FrameLoop.h"
#include "game/GameData/StaticData.h"
#include "game/profile/EventManager.h"
#include "game/stage/TargetManager.h"
#include "game/stage_ui/GameUpPanel.h"
#include "game/stage_ui/UpPanelTarget.h"
#include "game/stage_ui/UpPanelTimer.h"
#include "hud_fixture.h"
#include "tests/unit/stage/SceneManagers.h"

namespace {

using State = UpPanelTimer::State;

// Finds the panel's parts by name and adds two helpers for lists of tweens, whose entries may be
// null references.
class HudPanelTest : public HudFixture {
protected:
    UpPanelTimer* Timer() const { return Part<UpPanelTimer>("UpPanelTimer"); }
    UpPanelTarget* Target() const { return Part<UpPanelTarget>("UpPanelTarget"); }
    // True as soon as one tween runs. An empty list gives false, so a test expecting "not playing"
    // must first make sure the list has entries.
    static bool Playing(const std::vector<engine::Ref<Tweener::Tween>>& tweens) {
        for (const auto& t : tweens)
            if (t && t->isPlay()) return true;
        return false;
    }
    // Used to end a running animation by hand, so that a later Playing check can see only a fresh
    // start.
    static void StopAll(const std::vector<engine::Ref<Tweener::Tween>>& tweens) {
        for (const auto& t : tweens)
            if (t) t->Stop();
    }
};

// The share of time left is worked out in single precision and compared with the bounds in double
// precision, as the stage's own numbers arrive.
TEST_F(HudPanelTest, TimerColourFollowsTheShareOfTimeLeft) {
    // Each row is one whole reading: 79 of 100 s is a share of 0.79, under the 0.8 bound, so the
    // gauge takes state4 and baseColor4 while the text keeps one decimal, "79.0".
    const struct {
        int stageTime;
        float left;
        State state;
        engine::Color color;
        const char* text;
    } cases[] = {
        {100, 81, State::state5, StaticData::baseColor5, "81.0"},
        {100, 100, State::state5, StaticData::baseColor5, "100.0"},
        // 8 x (1 / 10) is exactly 0.8f, a hair above 0.8 in double precision.
        {10, 8, State::state5, StaticData::baseColor5, "8.0"},
        {100, 79, State::state4, StaticData::baseColor4, "79.0"},
        {100, 50, State::state3, StaticData::baseColor3, "50.0"},
        {100, 30, State::state2, StaticData::baseColor2, "30.0"},
        {100, 20, State::state1, StaticData::baseColor1, "20.0"},
        // The last frame before the time-out.
        {100, -0.01f, State::state1, StaticData::baseColor1, "0.0"},
        // More time than the stage has (an extra-time start) is past the table's top.
        {100, 130, State::state1, StaticData::baseColor1, "130.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stageTime) + " s, " + std::to_string(c.left) + " left");
        Stage(60001, TargetType::RandomNormal, c.stageTime);
        UpPanelTimer* timer = Timer();
        ASSERT_NE(timer, nullptr);
        // Init must leave the state at noState, so the state checked after TickingTime comes from
        // this row's time and not from an earlier row.
        timer->Init(TargetType::RandomNormal);
        EXPECT_EQ(timer->curState, State::noState);
        timer->TickingTime(c.left);
        EXPECT_EQ(timer->curState, c.state);
        EXPECT_EQ(timer->timeGage->color(), c.color);
        EXPECT_EQ(timer->timeText->text(), c.text);
        // The fill is clamped although the text is not: 130 of 100 s gives 1.3 and a full gauge
        // beside "130.0". At -0.01 the gauge is empty and the text reads "0.0" without a minus
        // sign.
        EXPECT_FLOAT_EQ(timer->timeGage->fillAmount(), std::clamp(c.left / c.stageTime, 0.0f, 1.0f));
    }
}

// Walks one timer through 95, 75, 70 and 90 of 100 s. The flash belongs to a step down between two
// colours; the first colour after noState, a repeat of the same colour and a step up must all
// leave it still.
TEST_F(HudPanelTest, EffectFlashesOnlyWhenTheGaugeStepsDownToANewColour) {
    Stage(60001, TargetType::RandomNormal, 100);
    UpPanelTimer* timer = Timer();
    timer->Init(TargetType::RandomNormal);
    timer->InGameState();
    // With no tweens the Playing checks below would be false for the wrong reason, so an empty
    // list ends the test here.
    ASSERT_FALSE(timer->effectTweens.empty());
    const engine::Color effectBefore = timer->timeEffect->color();

    // Through the stage's event, as a playing frame sends it.
    EventManager::Instance()->UpdateGametime(95);
    // The state moves from noState to state5, which is a change but not a step down, so the effect
    // keeps its old colour.
    EXPECT_EQ(timer->curState, State::state5);
    EXPECT_FALSE(Playing(timer->effectTweens));
    EXPECT_EQ(timer->timeEffect->color(), effectBefore);

    // 0.75 falls below the 0.8 bound, the first real step down: the flash starts and the effect
    // takes on the new colour's red.
    EventManager::Instance()->UpdateGametime(75);
    EXPECT_EQ(timer->curState, State::state4);
    EXPECT_TRUE(Playing(timer->effectTweens));
    EXPECT_EQ(timer->timeEffect->color().r, StaticData::baseColor4.r);

    // The flash from the previous step is still running. Without stopping it, the check after the
    // next event could not tell a replay from a leftover.
    StopAll(timer->effectTweens);
    EventManager::Instance()->UpdateGametime(70);
    EXPECT_FALSE(Playing(timer->effectTweens)) << "yellow to yellow replayed the flash";

    // Extra time back up to green: recoloured gauge, no flash, the ring keeps its colour.
    EventManager::Instance()->UpdateGametime(90);
    EXPECT_EQ(timer->curState, State::state5);
    EXPECT_EQ(timer->timeGage->color(), StaticData::baseColor5);
    EXPECT_FALSE(Playing(timer->effectTweens));
    EXPECT_EQ(timer->timeEffect->color().r, StaticData::baseColor4.r);
}

// An area stage has no time limit to show, so the timer must not listen to the time event at all.
// The 40 sent here has no receiver, and the state stays at noState.
TEST_F(HudPanelTest, AreaStageShowsTheCoverAndNeverTakesTime) {
    Stage(3, TargetType::AreaBase, 90);
    UpPanelTimer* timer = Timer();
    timer->Init(TargetType::AreaBase);
    timer->InGameState();
    EventManager::Instance()->UpdateGametime(40);
    EXPECT_FALSE(Shown("TimeGage"));
    EXPECT_FALSE(Shown("TimeText"));
    EXPECT_TRUE(Shown("Cover"));
    EXPECT_FALSE(Playing(timer->tweens));
    EXPECT_EQ(timer->curState, State::noState);
    // Proves the reason and not just the result: the event has no subscribers, so nothing is
    // filtering the time out later.
    EXPECT_EQ(EventManager::Instance()->DisplayGameTime.count(), 0u);

    // Other kinds reveal the gauge: the cover's tweens run.
    Stage(60001, TargetType::RandomNormal, 120);
    // The same timer is initialised again for another kind, so Init has to undo the covered look
    // of the area stage by starting the tweens.
    timer->Init(TargetType::RandomNormal);
    EXPECT_TRUE(Playing(timer->tweens));
}

// The best texts: a score until there is a grand slam, then a star and the grand-slam count.
TEST_F(HudPanelTest, BestScoresTurnIntoStarsWithGrandSlamCounts) {
    // Builds ten slots with 1 in slot 1 and 2 in slot 7. The best text adds them up to " X 3",
    // while stage 60001 reads slot 1 alone and shows " X 1".
    std::string slams1and2 = "[0,1";
    for (int i = 2; i < 10; ++i) slams1and2 += i == 7 ? ",2" : ",0";
    slams1and2 += "]";
    // The stars follow different rules. In the last row the best score of 100 has no grand slam
    // and stays a number, but the stage score of 100 shows its star even with a count of 0.
    const struct {
        const char* name;
        std::string profile;
        std::string best, today, stage;
        bool bestStar, todayStar, stageStar;
    } cases[] = {
        {"no grand slams",
         R"({"highScore":57,"todayHighScore":31,"todayGrandSlamCount":0,"listStageHigh":[0,99],)"
         R"("listStageGrandSlam":[0,0,0,0,0,0,0,0,0,0]})",
         "57", "31", "99", false, false, false},
        {"grand slams in two stages",
         R"({"highScore":100,"todayHighScore":100,"todayGrandSlamCount":2,)"
         R"("listStageHigh":[0,100],"listStageGrandSlam":)" +
             slams1and2 + "}",
         " X 3", " X 2", " X 1", true, true, true},
        {"a full stage score without its slam",
         R"({"highScore":100,"todayHighScore":0,"todayGrandSlamCount":0,"listStageHigh":[0,100],)"
         R"("listStageGrandSlam":[0,0,0,0,0,0,0,0,0,0]})",
         "100", "0", " X 0", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Profile(c.profile);
        Stage(60001, TargetType::RandomNormal, 120);
        UpPanelTarget* target = Target();
        target->Init(TargetType::RandomNormal);
        // Init hides the stars; the choice between number and star is made when play begins.
        EXPECT_FALSE(Shown("BestStar"));
        target->InGameState();
        EXPECT_EQ(TextOf("BestText"), c.best);
        EXPECT_EQ(TextOf("TodayBestText"), c.today);
        EXPECT_EQ(TextOf("StageBestText"), c.stage);
        EXPECT_EQ(Shown("BestStar"), c.bestStar);
        EXPECT_EQ(Shown("TodayBestStar"), c.todayStar);
        EXPECT_EQ(Shown("StageStar"), c.stageStar);
        EXPECT_EQ(TextOf("Best"), "Best");
        EXPECT_EQ(TextOf("StageBest"), "Stage Best");
        // The same target goes through InGameState once per row, so its subscriptions are dropped
        // here and do not pile up.
        EventManager::Instance()->DisplayHighScore.Clear();
        EventManager::Instance()->DisplayTodayHighScore.Clear();
        EventManager::Instance()->DisplayStageHighScore.Clear();
    }
}

TEST_F(HudPanelTest, StageRecordOutsideTheRecordedSlotsChangesNothing) {
    Profile(R"({"listStageHigh":[0,99]})");
    // The stage id minus 60000 is the slot, so this one asks for slot stageMaxCount, the first
    // past the end.
    Stage(60000 + StaticData::stageMaxCount, TargetType::RandomNormal, 120);
    UpPanelTarget* target = Target();
    target->Init(TargetType::RandomNormal);
    // A marker text: writing any score, even 0, would replace it, so finding it again shows that
    // the call returned without touching the label.
    target->stageHighText->SetText("kept");
    target->ShowStageHighScoreAmount();
    EXPECT_EQ(TextOf("StageBestText"), "kept");
}

// The goal is the game level's target count (level 2 plays row 3: 10); random mode counts the
// boxes collected, every other kind the targets left; the goal is the stage's own.
TEST_F(HudPanelTest, TargetCountCountsUpInRandomModeAndDownOtherwise) {
    Profile(R"({"gameLevel":2})");
    TargetManager* targets = SceneManagerOf<TargetManager>();
    // For random mode 3 met of 10 reads "3 / 10". For the other kinds the first number is what
    // remains, so 1 met of 4 reads "3 / 4" and 3 of 3 ends at "0 / 3".
    const struct {
        TargetType type;
        int amount, met;
        const char* shown;
    } cases[] = {
        {TargetType::RandomNormal, 10, 3, "3 / 10"},
        {TargetType::GarheringCat, 4, 1, "3 / 4"},
        {TargetType::AreaBase, 2, 0, "2 / 2"},
        {TargetType::Food, 3, 3, "0 / 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Stage(60001, c.type, 120);
        targets->curTargetType = c.type;
        targets->targetAmountNum = c.amount;
        targets->targetCount = 0;
        UpPanelTarget* target = Target();
        target->Init(c.type);
        EXPECT_EQ(TextOf("TargetText"), "0");
        target->InGameState();
        // Changed after InGameState, so the expected text can only come from the update event
        // below.
        targets->targetCount = c.met;
        ASSERT_FALSE(target->twTargetText.empty());
        // InGameState may have left the text's tweens running. Stopping them makes the later
        // Playing check prove that the update itself starts them.
        StopAll(target->twTargetText);
        EventManager::Instance()->UpdateTargetAmount();
        EXPECT_EQ(TextOf("TargetText"), c.shown);
        EXPECT_TRUE(Playing(target->twTargetText));
        EventManager::Instance()->DisplayTargetAmount.Clear();
    }
}

TEST_F(HudPanelTest, TargetIconFollowsTheStageKind) {
    const struct {
        TargetType type;
        const char* sprite;
    } cases[] = {
        {TargetType::Food, "fish_icon_02"},    {TargetType::AreaBoss1, "FlagIcon_02"},
        {TargetType::AreaBase, "FlagIcon_00"}, {TargetType::GarheringCat, "catbox_icon"},
        {TargetType::Fight, "fight_icon"},
    };
    // The expected sprites are fetched through this atlas, so the test cannot go on without it.
    ASSERT_NE(data->iconTarget, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        Target()->Init(c.type);
        EXPECT_EQ(Part<engine::Image>("TargetIcon")->sprite(), data->iconTarget->GetSprite(c.sprite));
    }
    // The random kinds keep the authored box.
    engine::Image* icon = Part<engine::Image>("TargetIcon");
    // With the sprite emptied first, a null afterwards shows that Init did not assign one for the
    // random kind.
    icon->SetSprite(nullptr);
    Target()->Init(TargetType::RandomNormal);
    EXPECT_EQ(icon->sprite(), nullptr);
}

// The count-up routines, run 2.5 s after they start: the time ends on the stage's time; the target
// count climbs as a bare number and never passes the count.
TEST_F(HudPanelTest, CountUpsClimbToTheStageTimeAndTheCount) {
    // The count of 7 is set above the goal of 5 on purpose: the set-up text must read "7 / 5", and
    // the climb must be bounded by the count, not by the goal.
    Stage(60001, TargetType::RandomNormal, 60);
    TargetManager* targets = SceneManagerOf<TargetManager>();
    targets->curTargetType = TargetType::RandomNormal;
    targets->targetCount = 7;
    targets->targetAmountNum = 5;
    auto* panel = Part<GameUpPanel>("GameUpPanel");
    panel->Init([] {}, TargetType::RandomNormal);
    EXPECT_EQ(TextOf("TargetText"), "7 / 5");
    panel->CountingTargetNTime();
    // Stops just short of the 2.5 s start, so the first entries of both lists are the texts from
    // Init.
    engine::FrameLoop::StepFrames(140);
    // Not yet started: the set-up's texts.
    std::vector<std::string> times{TextOf("TimeText")}, counts{TextOf("TargetText")};
    EXPECT_EQ(times[0], "0");
    EXPECT_EQ(counts[0], "7 / 5");
    // Steps one frame at a time and stores a text only when it differs from the last one, so each
    // list is the sequence of changes with the set-up text at index 0.
    for (int i = 0; i < 80; ++i) {
        engine::FrameLoop::StepFrames(1);
        if (times.empty() || times.back() != TextOf("TimeText")) times.push_back(TextOf("TimeText"));
        if (counts.empty() || counts.back() != TextOf("TargetText")) counts.push_back(TextOf("TargetText"));
    }
    ASSERT_GT(times.size(), 10u);
    EXPECT_EQ(times[1], "0.0");
    EXPECT_EQ(times.back(), "60.0");
    ASSERT_GT(counts.size(), 3u);
    EXPECT_EQ(counts[1], "0");
    int last = -1;
    // Skips the set-up text. Turning the number back into a string rejects anything but a bare
    // number: "7 / 5" would parse as 7 and then fail to match.
    for (const std::string& c : std::vector<std::string>(counts.begin() + 1, counts.end())) {
        const int n = std::stoi(c);
        EXPECT_EQ(std::to_string(n), c);
        EXPECT_GT(n, last);
        EXPECT_LE(n, 7);
        last = n;
    }
}

// A live time from the first playing frame wins over a count-up still running.
TEST_F(HudPanelTest, LiveTimeStopsTheTimeCountUp) {
    Stage(60001, TargetType::RandomNormal, 60);
    auto* panel = Part<GameUpPanel>("GameUpPanel");
    panel->Init([] {}, TargetType::RandomNormal);
    panel->CountingTargetNTime();
    engine::FrameLoop::StepFrames(155);
    // Makes sure that the count-up is already under way; otherwise the live time would have
    // nothing to stop.
    ASSERT_NE(TextOf("TimeText"), "0");
    EventManager::Instance()->UpdateGametime(59.5f);
    // Long enough for a surviving count-up to write over the live time, so "59.5" still standing
    // shows that it was stopped.
    engine::FrameLoop::StepFrames(60);
    EXPECT_EQ(TextOf("TimeText"), "59.5");
}

}  // namespace
