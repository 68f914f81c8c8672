#pragma once
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A local calendar date and time of day to the second: how the profile keeps its dates. Every
// date-time text of the save file is written and read as "yyyy-MM-dd HH:mm:ss".
class DateTime {
public:
    int year = 2000;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : year(year), month(month), day(day), hour(hour), minute(minute), second(second) {}

    // Now, from the profile's clock: the system clock unless a test has set another.
    static DateTime Now();
    // Null returns to the system clock; engine resets do too.
    static void SetClock(std::function<std::time_t()> clock);

    static DateTime FromTime(std::time_t time);
    std::time_t ToTime() const;

    // Only the full pattern with a valid date is accepted.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    // Days since 1970-01-01 of the calendar date, whatever the time of day: two dates differ by
    // whole days even across month and year ends.
    long long DayNumber() const;
    // Signed seconds from `from` to `to`.
    static double SecondsBetween(const DateTime& from, const DateTime& to);
    // The same date at hour:00:00.
    DateTime AtHour(int hour) const;

    bool operator==(const DateTime&) const = default;
};
