/*
 * Checks what a profile does when time has passed: the day's counters are cleared on a later
 * calendar date, and cat jelly is paid for the time spent away. A test fixes the clock with
 * SetNow, in several cases writes a save first, and lets StartProfile load it. The results are
 * then read from the manager in memory, from the GameTimer singleton and from the save on disk.
 * Both suite names are aliases of one fixture, so they share its helpers. The clock has to be set
 * before the call that reads it, since the time credited is the difference between it and the
 * saved stamp.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"
#include "game/foundation/GameTimer.h"
#include "game/profile/EventManager.h"
#include "tests/unit/profile/ProfileFixture.h"

using engine::FrameLoop;
using nlohmann::ordered_json;

namespace {

using DailyCheck = ProfileFixture;
using JellyClock = ProfileFixture;

// Today's counters as a player leaves them after a day of play.
ordered_json PlayedDay(const DateTime& last) {
    // The counters are all nonzero or true, so a reset shows in each one. The highScore of 30 is
    // the control value that has to outlive the reset.
    return {{"lastAccessDate", last.ToString()},
            {"todayScores", {4, 9}},
            {"todayHighScore", 9},
            {"todayHighScoreCount", 2},
            {"todayGameCount", 5},
            {"latelyHighScore", 9},
            {"todayGrandSlamCount", 1},
            {"isSeenTodayAD50", true},
            {"highScore", 30},
            {"sectors", {1}}};
}

TEST_F(DailyCheck, ALaterCalendarDateResetsTheDayAndCountsWholeDays) {
    // The interval counts calendar dates crossed, not spans of 24 hours: 23:59 to 00:01 is two
    // minutes but gives 1, while 00:00:01 to 23:59:59 on one date gives 0. A negative interval
    // does not reset anything.
    struct Case {
        DateTime last, now;
        bool reset;
        int interval;
    } cases[] = {
        {{2026, 1, 14, 20, 0, 0}, {2026, 1, 15, 8, 0, 0}, true, 1},
        {{2026, 1, 14, 10, 0, 0}, {2026, 2, 14, 10, 0, 0}, true, 31},  // same day of the next month
        {{2026, 1, 31, 23, 59, 0}, {2026, 2, 1, 0, 1, 0}, true, 1},    // across a month end
        {{2025, 12, 31, 22, 0, 0}, {2026, 1, 1, 9, 0, 0}, true, 1},    // and a year end
        {{2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}, true, 2},    // leap day in between
        {{2026, 3, 15, 0, 0, 1}, {2026, 3, 15, 23, 59, 59}, false, 0},
        {{2026, 3, 16, 9, 0, 0}, {2026, 3, 15, 9, 0, 0}, false, -1},  // clock set back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last.ToString() + " -> " + c.now.ToString());
        Restart();
        SetNow(c.now);
        WriteSaveWith(PlayedDay(c.last));
        UserInfoManager* m = StartProfile();

        EXPECT_EQ(m->timeIntervalDay(), c.interval);
        // The access date follows the clock even when nothing is reset, so with the clock set back
        // it moves back as well.
        EXPECT_EQ(m->lastAccessDate(), c.now.ToString());
        EXPECT_EQ(m->todayScores().empty(), c.reset);
        EXPECT_EQ(m->todayHighScore(), c.reset ? 0 : 9);
        EXPECT_EQ(m->todayHighScoreCount(), c.reset ? 0 : 2);
        EXPECT_EQ(m->todayGameCount(), c.reset ? 0 : 5);
        EXPECT_EQ(m->latelyHighScore(), c.reset ? 0 : 9);
        EXPECT_EQ(m->todayGrandSlamCount(), c.reset ? 0 : 1);
        EXPECT_EQ(m->isSeenTodayAD50(), !c.reset);
        EXPECT_EQ(m->highScore(), 30) << "not a daily counter";
        // What the check found is on disk.
        const auto j = ReadSave();
        EXPECT_EQ(j["lastAccessDate"], c.now.ToString());
        EXPECT_EQ(j["todayGameCount"], c.reset ? 0 : 5);
    }
}

// The expected numbers follow from a period of 300 s and a cap of 10. With 5 held and 1000 s away,
// three periods pay 3 jelly and the remaining 100 s go to the timer. A saved rest is added after
// that division: 100 s away with a rest of 250 leaves 350 on the timer and pays nothing yet. When
// the count is or becomes full, neither the timer nor savedTime changes. Going back 1000 s pays
// nothing, leaves -100 and raises cheatingNO.
TEST_F(JellyClock, TimeAwayPaysWholePeriodsAndCarriesTheRestToTheTimer) {
    struct Case {
        const char* name;
        int jelly;
        float restSec;
        int awaySeconds;
        int jellyAfter;
        std::optional<float> timerAfter;  // none: the timer is not touched
        int cheating;
        bool savedTimeMoves;
    } cases[] = {
        {"fills up", 7, 0, 1000, 10, std::nullopt, 0, false},
        {"three of five", 5, 0, 1000, 8, 100, 0, true},
        {"rest adds to the saved count", 5, 250, 100, 5, 350, 0, true},
        {"already full", 10, 120, 30, 10, std::nullopt, 0, false},
        {"clock set back", 5, 0, -1000, 5, -100, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        const DateTime saved(2026, 3, 15, 12, 0, 0);
        SetNow(saved);
        WriteSaveWith({{"catJelly", c.jelly},
                       {"restSec", c.restSec},
                       {"savedTime", saved.ToString()},
                       {"sectors", {1}}});
        UserInfoManager* m = StartProfile();
        GameTimer* timer = GameTimer::Instance();
        timer->curTime = 42;  // to see whether the clock is touched

        SetNow(DateTime::FromTime(saved.ToTime() + c.awaySeconds));
        m->LoadTime();
        EXPECT_EQ(m->catJelly(), c.jellyAfter);
        EXPECT_FLOAT_EQ(timer->curTime, c.timerAfter.value_or(42));
        // The rest is used up by the load in all the cases, also when a full count means it is not
        // passed on to the timer.
        EXPECT_EQ(m->userInfo().restSec, 0);
        EXPECT_EQ(m->userInfo().cheatingNO, c.cheating);
        EXPECT_EQ(m->userInfo().savedTime, c.savedTimeMoves ? now().ToString() : saved.ToString());
    }
}

TEST_F(JellyClock, SaveTimeFreezesTheTimerAndAPauseStoresIt) {
    UserInfoManager* m = StartProfile();
    // Takes the count below the cap. At a full count the resume would leave the timer alone, and
    // the 350 expected below could not appear.
    m->SpendCost(CostType::CatJelly, 4);
    GameTimer::Instance()->curTime = 250;
    SetNow({2026, 3, 15, 13, 0, 0});
    m->OnApplicationPause(true);
    auto j = ReadSave();
    EXPECT_EQ(j["restSec"], 250);
    EXPECT_EQ(j["savedTime"], "2026-03-15 13:00:00");

    // 100 s later the timer resumes at 350 and the panels are told.
    int refreshed = 0;
    EventManager::Instance()->DisplayUpPanel.Subscribe(this, [&] { ++refreshed; });
    SetNow({2026, 3, 15, 13, 1, 40});
    m->OnApplicationPause(false);
    EXPECT_FLOAT_EQ(GameTimer::Instance()->curTime, 350);
    EXPECT_EQ(refreshed, 1);
}

// The device's notices reach the profile: out stores the clock, back credits the time away once,
// though the profile was set up twice (the logo is entered again after a data reset).
TEST_F(JellyClock, TheDevicesBackgroundNoticesStoreAndCreditTheClock) {
    UserInfoManager* m = StartProfile();
    m->Init();
    m->SpendCost(CostType::CatJelly, 5);
    GameTimer::Instance()->curTime = 0;
    SetNow({2026, 3, 15, 13, 0, 0});
    engine::Platform::SetInBackground(true);
    EXPECT_EQ(ReadSave()["savedTime"], "2026-03-15 13:00:00");
    SetNow({2026, 3, 15, 13, 16, 40});  // 1000 s
    // 1000 s are three periods of 300 and 100 over, so 5 jelly become 8 and the timer goes from 0
    // to 100.
    engine::Platform::SetInBackground(false);
    EXPECT_EQ(m->catJelly(), 8);
    EXPECT_FLOAT_EQ(GameTimer::Instance()->curTime, 100);
    // A second return without a new departure in between must not pay again.
    engine::Platform::SetInBackground(false);
    EXPECT_EQ(m->catJelly(), 8);
}

TEST_F(JellyClock, QuittingStoresTheClockAndTheRecord) {
    UserInfoManager* m = StartProfile();
    m->SpendCost(CostType::CatJelly, 3);
    FrameLoop::StepFrames(1);  // the start credits the time away and brings up the timer
    GameTimer::Instance()->curTime = 77;
    SetNow({2026, 3, 15, 13, 0, 0});
    engine::Platform::Quit();
    FrameLoop::StepFrames(1);
    const auto j = ReadSave();
    // The stored rest includes the one frame stepped after Quit, 1/60 s on top of 77. The
    // tolerance of 0.001 is far smaller than that frame, so a store made before the timer's tick
    // would fail here.
    EXPECT_NEAR(j["restSec"].get<double>(), 77 + 1.0 / 60, 1e-3);
    EXPECT_EQ(j["savedTime"], "2026-03-15 13:00:00");
}

}  // namespace
