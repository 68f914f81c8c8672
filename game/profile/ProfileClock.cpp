/*
 * Measures the time between sessions. UpdateLastAccessDate compares calendar days and resets the
 * daily figures when a new day has come. SaveTime and LoadTime work as a pair: the first notes the
 * timer and the moment, the second turns the time gone by into cat jelly and gives the timer the
 * remainder.
 */
#include "game/profile/ProfileClock.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/platform/Log.h"
#include "game/GameData/StaticData.h"
#include "game/foundation/GameTimer.h"
#include "game/profile/DateTime.h"
#include "game/profile/UserInfoManager.h"

using engine::Log;

void ProfileClock::UpdateLastAccessDate() {
    const DateTime now = DateTime::Now();
    const auto last = DateTime::Parse(record_.lastAccessDate);
    // Whole calendar days, so the 1st after the 31st and the same day a month later both count.
    const long long days = last ? now.DayNumber() - last->DayNumber() : 0;
    // Stays 0 for an unreadable date and is negative if the clock went back; neither resets the
    // day.
    record_.timeIntervalDay = static_cast<int>(std::clamp<long long>(days, INT_MIN, INT_MAX));
    record_.lastAccessDate = now.ToString();
    if (record_.timeIntervalDay > 0)
        GetReadyNewDay();
    else
        owner_.SaveUserInfo();
}

void ProfileClock::GetReadyNewDay() {
    record_.todayScores.clear();
    record_.todayHighScore = 0;
    record_.todayHighScoreCount = 0;
    record_.todayGameCount = 0;
    record_.latelyHighScore = 0;
    record_.todayGrandSlamCount = 0;
    record_.isSeenTodayAD50 = false;
    owner_.SaveUserInfo();
}

void ProfileClock::SaveTime() {
    // Changes the record without saving it.
    record_.restSec = GameTimer::Instance()->curTime;
    record_.savedTime = DateTime::Now().ToString();
}

void ProfileClock::LoadTime() {
    const DateTime now = DateTime::Now();
    const auto saved = DateTime::Parse(record_.savedTime);
    const double elapsed = saved ? DateTime::SecondsBetween(*saved, now) : 0.0;
    if (elapsed < 0) ++record_.cheatingNO;  // the device clock was set back

    const double period = StaticData::SecondCatJellyAdd;
    const double whole = std::trunc(elapsed / period);
    // The minimum is taken before the cast, so a very long absence can't overflow int. If the
    // period were 600 seconds, 1500 elapsed would give 2 jelly and a rest of 300.
    if (whole > 0) owner_.AddCatJelly(static_cast<int>(std::min<double>(whole, StaticData::MaxCatJelly)));
    const double rest = std::fmod(elapsed, period);  // keeps the sign of elapsed

    if (record_.catJelly < StaticData::MaxCatJelly) {
        record_.restSec += static_cast<float>(std::trunc(rest));
        GameTimer::Instance()->SetBaseTime(record_.restSec);
        record_.restSec = 0;
        record_.savedTime = now.ToString();
    } else {
        // At the cap no partial progress is carried over.
        record_.restSec = 0;
    }
}
