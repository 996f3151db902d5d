#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A length of time in ticks of 100 ns; negative when the end lies before the start.
struct TimeSpan {
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    auto operator<=>(const TimeSpan&) const = default;
};

// A calendar date and time of day in the proleptic Gregorian calendar, counted in ticks of 100 ns since
// 0001-01-01 00:00:00 (the default value). It carries no zone: whoever makes one says whether it is UTC
// or a local time (DeviceCalendar converts between them).
class DateTime {
public:
    static constexpr int64_t kTicksPerDay = 86'400LL * TimeSpan::kTicksPerSecond;

    DateTime() = default;
    // None when a part is out of range (month 13, 30 February, hour 24, year 0 or after 9999).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    static DateTime FromTicks(int64_t ticks) { return DateTime(ticks); }
    // The UTC date and time of a Unix instant.
    static DateTime FromUnixSeconds(double seconds);

    int64_t Ticks() const { return m_Ticks; }
    // The Unix instant of this value read as UTC.
    double ToUnixSeconds() const;

    // Every part at once (cheaper than asking for each).
    struct Parts {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int64_t fractionTicks = 0;  // below one second
    };
    Parts ToParts() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    // Midnight of the same day.
    DateTime Date() const { return DateTime(m_Ticks - m_Ticks % kTicksPerDay); }

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int64_t days) const { return DateTime(m_Ticks + days * kTicksPerDay); }
    // The same day and time `years` later; 29 February becomes 28 February in a common year.
    DateTime AddYears(int years) const;

    TimeSpan operator-(const DateTime& earlier) const { return TimeSpan{m_Ticks - earlier.m_Ticks}; }
    auto operator<=>(const DateTime&) const = default;

    // "2026-03-29 03:00:00", with ".250" when there are milliseconds.
    std::string ToString() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

private:
    explicit DateTime(int64_t ticks) : m_Ticks(ticks) {}

    int64_t m_Ticks = 0;
};

}  // namespace platform
