/*
 * Checks zone conversions, the simulated clock, the parsing of instants and the date arithmetic of
 * DateTime. Expected local times are written out and also compared with the system's `date`
 * command, so a second source confirms the zone rules. The clock test uses two devices to show
 * that advancing one leaves the other alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Device.h"

namespace platform {
namespace {

// The local time the system's own zone data gives for an instant.
std::string SystemLocalTime(const std::string& zone, int64_t unixSeconds) {
    // Needs a `date` that takes -d @seconds, as GNU date does.
    std::string command = "TZ=" + zone + " date -d @" + std::to_string(unixSeconds) + " '+%Y-%m-%d %H:%M:%S'";
    std::string output;
    // When the pipe cannot be opened the result stays empty, and the caller's comparison fails.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 128> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) {
            output += buffer.data();
        }
        ::pclose(pipe);
    }
    // `date` ends its line with a newline, which the expected text lacks.
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) {
        output.pop_back();
    }
    return output;
}

TEST(DeviceCalendarTest, ConvertsInstantsAcrossTheSpringClockChangeAndInAFixedOffsetZone) {
    struct Case {
        const char* zone;
        int64_t unixSeconds;
        const char* expectedLocal;
    };
    // 1774746000 is 01:00 UTC, the moment of the change: Berlin's offset goes from 1 to 2 hours
    // and its local time from 01:59:59 to 03:00:00. Johannesburg stays at 2 hours and shows the
    // same 03:00 without a jump.
    const Case cases[] = {
        {"Europe/Berlin", 1767225600, "2026-01-01 01:00:00"},  // winter: UTC+1
        {"Europe/Berlin", 1774745999, "2026-03-29 01:59:59"},  // the last second before the change
        {"Europe/Berlin", 1774746000, "2026-03-29 03:00:00"},  // 02:00 local never happens
        {"Europe/Berlin", 1774749600, "2026-03-29 04:00:00"},
        {"Europe/Berlin", 1782864000, "2026-07-01 02:00:00"},  // summer: UTC+2
        {"Africa/Johannesburg", 1774746000, "2026-03-29 03:00:00"},
        {"Africa/Johannesburg", 1767225600, "2026-01-01 02:00:00"},
        {"Africa/Johannesburg", 0, "1970-01-01 02:00:00"},
    };
    Device device;
    DeviceCalendar& calendar = DeviceCalendar::Of(device);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " @" + std::to_string(c.unixSeconds));
        ASSERT_TRUE(calendar.SetTimeZone(c.zone));
        DateTime local = calendar.LocalFromUnixSeconds(static_cast<double>(c.unixSeconds));
        EXPECT_EQ(local.ToString(), c.expectedLocal);
        EXPECT_EQ(local.ToString(), SystemLocalTime(c.zone, c.unixSeconds));
        // None of the local times falls in a skipped or repeated hour, so each has a single UTC
        // instant to return to.
        EXPECT_EQ(calendar.ToUtc(local).ToUnixSeconds(), static_cast<double>(c.unixSeconds));
    }
}

TEST(DeviceCalendarTest, AFixedInstantAdvancesWithUnscaledTimeOnlyOnItsOwnDevice) {
    Device::Options options;
    options.name = "first";
    Device first(options);
    options.name = "second";
    Device second(options);
    DeviceCalendar::Of(first).SetUtcNow(*DeviceCalendar::ParseInstant("2026-03-29T00:59:00Z"));
    DeviceCalendar::Of(second).SetUtcNow(*DeviceCalendar::ParseInstant("2021-03-05"));
    ASSERT_TRUE(DeviceCalendar::Of(first).SetTimeZone("Europe/Berlin"));

    first.Run([] { Time::SetTimeScale(0.0); });  // a paused game does not stop the calendar
    // Two minutes from 00:59 UTC cross the change at 01:00, so local time reads 03:01; the earlier
    // offset would give 02:01.
    first.Advance(120.0, 10.0);

    EXPECT_EQ(DeviceCalendar::Of(first).UtcNow().ToString(), "2026-03-29 01:01:00");
    EXPECT_EQ(DeviceCalendar::Of(first).LocalNow().ToString(), "2026-03-29 03:01:00");
    // Run makes the second device current; its instant has not moved from the midnight set above.
    second.Run([] { EXPECT_EQ(DeviceCalendar::Current().UtcNow().ToString(), "2021-03-05 00:00:00"); });
}

TEST(DeviceCalendarTest, RefusesUnknownZonesAndMalformedInstants) {
    Device device;
    DeviceCalendar& calendar = DeviceCalendar::Of(device);
    ASSERT_TRUE(calendar.SetTimeZone("Europe/Berlin"));
    EXPECT_FALSE(calendar.SetTimeZone("Mars/Olympus_Mons"));
    EXPECT_EQ(calendar.TimeZoneId(), "Europe/Berlin");

    // The texts with an impossible month, day or hour have the right form and are refused by
    // FromParts; "yesterday" already fails on its form.
    for (const char* text : {"2026-13-01", "2026-02-30T00:00:00Z", "yesterday", "2026-03-29T25:00:00Z", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DeviceCalendar::ParseInstant(text).has_value());
    }
    EXPECT_EQ(DeviceCalendar::ParseInstant("1774746000"), 1774746000.0);
    EXPECT_EQ(DeviceCalendar::ParseInstant("2026-03-29 01:00:00"), 1774746000.0);
}

TEST(DateTimeTest, CivilPartsTicksAndYearArithmetic) {
    DateTime yearOne;
    EXPECT_EQ(yearOne.ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(yearOne.DayOfWeek(), 1);  // Monday

    // From 29 February the year steps show both outcomes: 2025 has no such day and gives the 28th,
    // 2020 keeps it.
    auto leapDay = DateTime::FromParts(2024, 2, 29, 13, 45, 30, 250);
    ASSERT_TRUE(leapDay);
    EXPECT_EQ(leapDay->ToString(), "2024-02-29 13:45:30.250");
    EXPECT_EQ(leapDay->AddYears(1).ToString(), "2025-02-28 13:45:30.250");
    EXPECT_EQ(leapDay->AddYears(-4).ToString(), "2020-02-29 13:45:30.250");
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToString(), "1970-01-01 00:00:00");
    // One second before the epoch belongs to the day before, not to a negative time on 1 January.
    EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToString(), "1969-12-31 23:59:59");
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    EXPECT_FALSE(DateTime::FromParts(2026, 13, 1));
    EXPECT_LT((yearOne - *leapDay).TotalSeconds(), 0.0);
}

}  // namespace
}  // namespace platform
