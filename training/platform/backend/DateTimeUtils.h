#pragma once

#include <string>

#include "platform/calendar/DateTime.h"

namespace tessel {

// Conversions of the training backend's times, on the device's calendar.
class DateTimeUtils {
public:
    // "m:ss" of a duration in seconds (75.5 gives "1:15", 600 gives "10:00").
    static std::string FormatTime(float seconds);
    // Today in UTC as "dd-MM-yyyy".
    static std::string GetCurrentDate();
    // The local date and time of a Unix instant, in the device's time zone.
    static platform::DateTime UnixTimeStampToDateTime(double unixSeconds);
    static bool IsLeapYear(int year) { return platform::DateTime::IsLeapYear(year); }
};

}  // namespace tessel
