/*
 * Checks the ISO 8601 text of a DateTimeOffset in both directions, and that a calendar supplies
 * the offset that tells two equal local times apart. The text cases build their values with At and
 * need no device. The last case runs within a DeviceScope, since it asks for the current calendar.
 */
#include "platform/calendar/DateTimeOffset.h"

#include <gtest/gtest.h>

#include "platform/calendar/DeviceCalendar.h"
#include "platform/core/Device.h"

namespace platform {
namespace {

DateTime At(int year, int month, int day, int hour, int minute, int second, int64_t extraTicks = 0) {
    // The parts must form a valid date, because the result of FromParts is dereferenced at once.
    return DateTime::FromTicks(DateTime::FromParts(year, month, day, hour, minute, second)->Ticks() +
                               extraTicks);
}

TEST(DateTimeOffsetTest, WritesTheFractionWithoutTrailingZerosAndTheOffsetAsHoursAndMinutes) {
    struct Case {
        DateTimeOffset value;
        const char* text;
    };
    const Case cases[] = {
        {{At(2026, 3, 29, 3, 0, 0), 7200}, "2026-03-29T03:00:00+02:00"},
        {{At(2026, 3, 29, 3, 0, 0, 2'500'000), 7200}, "2026-03-29T03:00:00.25+02:00"},
        {{At(2026, 1, 2, 23, 59, 59, 9'999'999), -18000}, "2026-01-02T23:59:59.9999999-05:00"},
        {{At(2026, 1, 2, 8, 5, 9, 1), 0}, "2026-01-02T08:05:09.0000001+00:00"},
        {{At(2026, 7, 1, 12, 0, 0, 1'230'000), 19800}, "2026-07-01T12:00:00.123+05:30"},
        {{At(2026, 7, 1, 12, 0, 0), -34200}, "2026-07-01T12:00:00-09:30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.ToIso8601(), c.text);
        // Both ticks and offset have to match, so this also shows that no digit is lost in
        // writing.
        EXPECT_EQ(DateTimeOffset::ParseIso8601(c.text), c.value);
    }
}

TEST(DateTimeOffsetTest, ReadsUtcMarkersAndRefusesEverythingElse) {
    EXPECT_EQ(DateTimeOffset::ParseIso8601("2026-03-29T01:00:00Z"),
              (DateTimeOffset{At(2026, 3, 29, 1, 0, 0), 0}));
    EXPECT_EQ(DateTimeOffset::ParseIso8601("2026-03-29T01:00:00.5Z")->local.Millisecond(), 500);
    // Among the refused forms are a missing offset, a space for the T, 30 February, a point
    // without digits, an eighth digit, 15 hours and a trailing space.
    for (const char* bad :
         {"", "2026-03-29", "2026-03-29T01:00:00", "2026-03-29 01:00:00+02:00", "2026-02-30T01:00:00+02:00",
          "2026-03-29T24:00:00+02:00", "2026-03-29T01:00:00.+02:00", "2026-03-29T01:00:00.12345678+02:00",
          "2026-03-29T01:00:00+2:00", "2026-03-29T01:00:00+15:00", "2026-03-29T01:00:00+02:00 ",
          "x2026-03-29T01:00:00Z"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DateTimeOffset::ParseIso8601(bad).has_value());
    }
}

TEST(DateTimeOffsetTest, TheCalendarGivesTheZonesOffsetAtThatInstant) {
    Device device;
    // Declared after the device, so it ends before the device does.
    DeviceScope scope(&device);
    auto& calendar = DeviceCalendar::Current();
    ASSERT_TRUE(calendar.SetTimeZone("Europe/Berlin"));
    // Either side of the autumn change: the same local hour twice, told apart by the offset.
    DateTimeOffset summer = calendar.LocalWithOffset(DateTime::FromUnixSeconds(1792888200));  // 00:30 UTC
    // One hour later in UTC, but the offset drops from 7200 to 3600, so the local time is 02:30
    // again.
    DateTimeOffset winter = calendar.LocalWithOffset(DateTime::FromUnixSeconds(1792891800));  // 01:30 UTC
    EXPECT_EQ(summer.ToIso8601(), "2026-10-25T02:30:00+02:00");
    EXPECT_EQ(winter.ToIso8601(), "2026-10-25T02:30:00+01:00");
    EXPECT_DOUBLE_EQ(summer.ToUnixSeconds(), 1792888200);
    EXPECT_DOUBLE_EQ(winter.ToUnixSeconds(), 1792891800);
}

}  // namespace
}  // namespace platform
