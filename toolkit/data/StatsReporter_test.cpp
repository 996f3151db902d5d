/*
 * Fixes the exact labels and log lines that the reporter produces. The first two tests call the
 * label functions alone and need no device. The fixture tests send events on a device of their own
 * and compare what reached the analytics service, the log and the debug handler.
 */
#include "toolkit/data/StatsReporter.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/testing/LogCapture.h"
#include "toolkit/data/DebugText.h"

namespace Kettleforge {
namespace {

TEST(StatsReporterTest, QuantisersRoundHalfToEvenAndPickTheFirstBoundAtOrAbove) {
    struct Case {
        float number;
        const StatsReporter::RangeTable* table;
        std::string label;
    };
    // Most cases sit next to a bound. 100.4 rounds to 100 and stays in range, while 100.6 rounds
    // to 101 and goes over. 4.5 and 10.5 round down to even, 5.5 and 11.5 round up. 3e9 is too
    // large for a 32-bit integer and must still get the top label.
    const Case cases[] = {
        {7, &StatsReporter::OneHundredOrUnderRangeList, "five to ten"},
        {0, &StatsReporter::OneHundredOrUnderRangeList, "none"},
        {-3, &StatsReporter::OneHundredOrUnderRangeList, "none"},
        {5, &StatsReporter::OneHundredOrUnderRangeList, "five"},
        {100.4f, &StatsReporter::OneHundredOrUnderRangeList, "seventy-five to 100"},
        {100.6f, &StatsReporter::OneHundredOrUnderRangeList, "over 100"},
        {5.5f, &StatsReporter::TenKOrUnderRangeList, "6 to 10"},
        {4.5f, &StatsReporter::TenKOrUnderRangeList, "0 to 5"},
        {10.5f, &StatsReporter::TenKOrUnderRangeList, "6 to 10"},
        {11.5f, &StatsReporter::TenKOrUnderRangeList, "11 to 25"},
        {3e9f, &StatsReporter::TenKOrUnderRangeList, "over 10,000"},
        {250000, &StatsReporter::QuarterMillionOrUnder, "200,001 to 250,000"},
        {250001, &StatsReporter::QuarterMillionOrUnder, "over 250,000"},
        {0.5f, &StatsReporter::TimeRanges, "< 1"},
        {1.5f, &StatsReporter::TimeRanges, "1 to 2"},
        {2.5f, &StatsReporter::TimeRanges, "1 to 2"},
    };
    for (const Case& c : cases) {
        // Adds the number to a failure message, since the cases share one assertion.
        SCOPED_TRACE(c.number);
        EXPECT_EQ(StatsReporter::QuantizeNumberForParam(c.number, *c.table), c.label);
    }
    EXPECT_EQ(StatsReporter::QuantizeNumberForParam(3, {}), "unknown");
    // This table has no catch-all bound, so 11 lies above all of it.
    EXPECT_EQ(StatsReporter::QuantizeNumberForParam(11, {{5, "low"}, {10, "high"}}), "out-of-range");
}

TEST(StatsReporterTest, TimesCanBeTurnedIntoWholeMinutesFirst) {
    EXPECT_EQ(StatsReporter::QuantizeTimeForParam(179, true), "1 to 2");
    EXPECT_EQ(StatsReporter::QuantizeTimeForParam(59, true), "< 1");
    // 7200 s is exactly 120 minutes, the inclusive bound; one more minute in the next check goes
    // over.
    EXPECT_EQ(StatsReporter::QuantizeTimeForParam(7200, true), "91 to 120");
    EXPECT_EQ(StatsReporter::QuantizeTimeForParam(7260, true), "over 120");
    // Unconverted, 179 is compared as it stands and exceeds 120.
    EXPECT_EQ(StatsReporter::QuantizeTimeForParam(179, false), "over 120");
}

class StatsReporterEventsTest : public ::testing::Test {
protected:
    // Declared first so that the device exists when the analytics service is fetched below.
    platform::Device device;
    platform::testing::LogCapture log;
    platform::UsageAnalytics& analytics = platform::UsageAnalytics::Current();
};

TEST_F(StatsReporterEventsTest, EventsReachTheServiceAndAreNotEchoedUnlessSwitchedOn) {
    StatsReporter::CustomEvent("Rabbit Command",
                               platform::AnalyticsParameters{{"Trigger Word/Phrase", "sit"}});
    StatsReporter::CustomEvent("Started");
    ASSERT_EQ(analytics.Events().size(), 2u);
    EXPECT_EQ(analytics.Events()[0].name, "Rabbit Command");
    EXPECT_EQ(std::get<std::string>(analytics.Events()[0].parameters->at(0).second), "sit");
    // An event sent without data arrives with no parameters at all, not with an empty list.
    EXPECT_FALSE(analytics.Events()[1].parameters.has_value());
    // Checked before the switch is turned on, so it shows that the echo is off by default.
    EXPECT_TRUE(log.Texts().empty());

    // The switch is held per device, so it does not carry over to a test with another device.
    StatsReporter::debug = true;
    StatsReporter::CustomEvent("Thrown", platform::AnalyticsParameters{{"Count", 3}, {"Kind", "carrot"}});
    StatsReporter::CustomEvent("Started");
    // Pairs keep their order and each ends in a comma and a space; an event without data stops
    // after "With ".
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Sent Event Thrown With [Count: 3], [Kind: carrot], ",
                                                     "Sent Event Started With "}));
}

TEST_F(StatsReporterEventsTest, AFailedResultGoesToTheDebugPanelOnly) {
    std::vector<std::string> panel;
    // The handler holds a reference to the local panel, so it must be removed before the test
    // ends.
    DebugText::SetHandler([&](const std::string& text) { panel.push_back(text); });
    analytics.SetResult(platform::AnalyticsResult::TooManyRequests);
    StatsReporter::CustomEvent("Hat Changed");
    EXPECT_EQ(panel,
              std::vector<std::string>{
                  "We got a not OK result from analytics!Event: 'Hat Changed' Result: 'TooManyRequests'"});

    // A null handler is empty, so texts go to the log again. The failing result set above still
    // applies, and the same message is expected there.
    DebugText::SetHandler(nullptr);
    StatsReporter::CustomEvent("Hat Changed");
    EXPECT_TRUE(
        log.Contains("We got a not OK result from analytics!Event: 'Hat Changed' Result: 'TooManyRequests'"));
}

}  // namespace
}  // namespace Kettleforge
