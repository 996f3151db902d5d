/*
 * Turns the single tick count of a DateTime into calendar parts and back. FromParts and AddYears
 * go from a date to days through DaysFromCivil; the readers go the other way, through CivilOf for
 * the date and TicksOfDay for the time of day. Day numbers have two zero points, 0001-01-01 for
 * ticks and 1970-01-01 for the civil functions, so kUnixEpochDays must be added or taken off at
 * each crossing.
 */
#include "platform/calendar/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

// Days between 0001-01-01 and 1970-01-01.
constexpr int64_t kUnixEpochDays = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (the civil-days algorithm of H. Hinnant).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day comes last.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Days since 1 March: April has month index 1 and (153 * 1 + 2) / 5 = 31 days before it. For
    // 2026-03-09 this is 8, and the function returns 20521.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(int64_t days) {
    days += 719'468;
    const int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    const int64_t dayOfEra = days - era * 146'097;
    // Leap days are taken out before dividing by 365. The last day of an era, 146096, gives
    // (146096 - 100 + 4 - 1) / 365 = 399; without the final term it would be 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}

// Rounds down where plain division rounds towards zero: one tick before year 1 is day -1, not day
// 0, which keeps TicksOfDay from going negative.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

Civil CivilOf(int64_t ticks) {
    return CivilFromDays(FloorDiv(ticks, DateTime::kTicksPerDay) - kUnixEpochDays);
}

int64_t TicksOfDay(int64_t ticks) {
    return ticks - FloorDiv(ticks, DateTime::kTicksPerDay) * DateTime::kTicksPerDay;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan{static_cast<int64_t>(std::llround(seconds * kTicksPerSecond))};
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table is indexed with the month.
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    const int64_t days = DaysFromCivil(year, month, day) + kUnixEpochDays;
    const int64_t seconds = hour * 3600LL + minute * 60LL + second;
    return DateTime(days * kTicksPerDay + seconds * TimeSpan::kTicksPerSecond + millisecond * 10'000LL);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(kUnixEpochDays * kTicksPerDay + TimeSpan::FromSeconds(seconds).ticks);
}

double DateTime::ToUnixSeconds() const {
    // The epoch is taken off in whole ticks, before anything is rounded. A present-day instant
    // still has steps of about 240 ns in a double, so its last ticks may not survive a round trip.
    return static_cast<double>(m_Ticks - kUnixEpochDays * kTicksPerDay) / TimeSpan::kTicksPerSecond;
}

DateTime::Parts DateTime::ToParts() const {
    Civil civil = CivilOf(m_Ticks);
    int64_t ofDay = TicksOfDay(m_Ticks);
    int64_t seconds = ofDay / TimeSpan::kTicksPerSecond;
    return Parts{civil.year,
                 civil.month,
                 civil.day,
                 static_cast<int>(seconds / 3600),
                 static_cast<int>(seconds / 60 % 60),
                 static_cast<int>(seconds % 60),
                 ofDay % TimeSpan::kTicksPerSecond};
}

int DateTime::Year() const {
    return CivilOf(m_Ticks).year;
}

int DateTime::Month() const {
    return CivilOf(m_Ticks).month;
}

int DateTime::Day() const {
    return CivilOf(m_Ticks).day;
}

int DateTime::Hour() const {
    return static_cast<int>(TicksOfDay(m_Ticks) / (3600 * TimeSpan::kTicksPerSecond));
}

int DateTime::Minute() const {
    return static_cast<int>(TicksOfDay(m_Ticks) / (60 * TimeSpan::kTicksPerSecond) % 60);
}

int DateTime::Second() const {
    return static_cast<int>(TicksOfDay(m_Ticks) / TimeSpan::kTicksPerSecond % 60);
}

int DateTime::Millisecond() const {
    // Cut off, not rounded: 9,999,999 ticks give 999, so the value cannot reach 1000.
    return static_cast<int>(TicksOfDay(m_Ticks) / 10'000 % 1000);
}

// Day 0 plus 1 gives 1, Monday; 2026-03-09 is day 739683, and 739684 % 7 is 1 as well.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((FloorDiv(m_Ticks, kTicksPerDay) + 1) % 7);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(m_Ticks + TimeSpan::FromSeconds(seconds).ticks);
}

DateTime DateTime::AddYears(int years) const {
    Civil civil = CivilOf(m_Ticks);
    int year = civil.year + years;
    // 29 February 2024 plus one year becomes day 28 in 2025; the time of day is carried over
    // below.
    int day = std::min(civil.day, DaysInMonth(year, civil.month));
    int64_t days = DaysFromCivil(year, civil.month, day) + kUnixEpochDays;
    return DateTime(days * kTicksPerDay + TicksOfDay(m_Ticks));
}

std::string DateTime::ToString() const {
    Civil civil = CivilOf(m_Ticks);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", civil.year, civil.month, civil.day,
                  Hour(), Minute(), Second());
    // Copied before `text` is used again for the milliseconds. Ticks below one millisecond are not
    // written.
    std::string result = text;
    if (int ms = Millisecond()) {
        std::snprintf(text, sizeof text, ".%03d", ms);
        result += text;
    }
    return result;
}

}  // namespace platform
