/*
 * Formats durations and dates as text, taking the current day and local time from the device
 * calendar.
 */
#include "training/platform/backend/DateTimeUtils.h"

#include <cmath>
#include <cstdio>

#include "platform/calendar/DeviceCalendar.h"

namespace tessel {

std::string DateTimeUtils::FormatTime(float seconds) {
    const double minutes = std::floor(seconds / 60.0);
    // Rounded down before printing, because %.0f rounds to nearest: 119.6 s would otherwise read
    // 1:60 instead of 1:59.
    const double remaining = std::floor(seconds - minutes * 60.0);
    char text[48];
    std::snprintf(text, sizeof text, "%.0f:%02.0f", minutes, remaining);
    return text;
}

std::string DateTimeUtils::GetCurrentDate() {
    platform::DateTime today = platform::DeviceCalendar::Current().UtcNow();
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", today.Day(), today.Month(), today.Year());
    return text;
}

platform::DateTime DateTimeUtils::UnixTimeStampToDateTime(double unixSeconds) {
    return platform::DeviceCalendar::Current().LocalFromUnixSeconds(unixSeconds);
}

}  // namespace tessel
