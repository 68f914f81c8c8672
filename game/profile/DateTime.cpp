/*
 * Converts between calendar fields, system time and the fixed text pattern, and counts days for
 * date arithmetic. Now reads a replaceable clock that falls back to the platform's. Conversions to
 * and from system time follow the local time zone, while DayNumber works on the calendar fields
 * alone.
 */
#include "game/profile/DateTime.h"

#include <charconv>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace {

// Built on first use, so start-up order does not matter. The reset hook is registered once, on the
// first call.
std::function<std::time_t()>& Clock() {
    static std::function<std::time_t()> clock;
    [[maybe_unused]] static const bool hooked = [] {
        engine::World::AddResetHook([] { clock = nullptr; });
        return true;
    }();
    return clock;
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1 to 12, or the index leaves the table.
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `width` digits.
bool ReadNumber(std::string_view text, size_t pos, size_t width, int& out) {
    if (pos + width > text.size()) return false;
    for (size_t i = pos; i < pos + width; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + pos, text.data() + pos + width, out);
    return true;
}

}  // namespace

DateTime DateTime::Now() {
    const auto& clock = Clock();
    return FromTime(clock ? clock() : engine::Platform::Now());
}

void DateTime::SetClock(std::function<std::time_t()> clock) {
    Clock() = std::move(clock);
}

DateTime DateTime::FromTime(std::time_t time) {
    std::tm tm{};
    localtime_r(&time, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::time_t DateTime::ToTime() const {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;  // let the zone rules decide
    return std::mktime(&tm);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    DateTime d;
    if (!ReadNumber(text, 0, 4, d.year) || !ReadNumber(text, 5, 2, d.month) ||
        !ReadNumber(text, 8, 2, d.day) || !ReadNumber(text, 11, 2, d.hour) ||
        !ReadNumber(text, 14, 2, d.minute) || !ReadNumber(text, 17, 2, d.second))
        return std::nullopt;
    // The month is tested first because DaysInMonth indexes by it. Digits alone were read, so no
    // field can be negative and the time needs upper limits only.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month) || d.hour > 23 ||
        d.minute > 59 || d.second > 59)
        return std::nullopt;
    return d;
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

long long DateTime::DayNumber() const {
    // Days from civil (proleptic Gregorian), counted from 1970-01-01.
    const long long y = month <= 2 ? year - 1 : year;
    // Division truncates towards zero, so negative years are shifted first: -1 gives era -1, not
    // 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // March counts as month 0 and February as 11, which puts the leap day at the end of the
    // counted year.
    const long long mp = (month + 9) % 12;
    // The fraction gives the days before the month: April (1) gives 31, May (2) gives 61.
    const long long doy = (153 * mp + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 2000-03-01, era is 5 and doe 0, so the result is 5 * 146097 - 719468 = 11017.
    return era * 146097 + doe - 719468;
}

double DateTime::SecondsBetween(const DateTime& from, const DateTime& to) {
    return std::difftime(to.ToTime(), from.ToTime());
}

DateTime DateTime::AtHour(int h) const {
    return {year, month, day, h, 0, 0};
}
