/*
 * Tests the profiler against a clock that moves only when a test moves it, so the expected
 * milliseconds are exact. The fixture feeds its own time value to the device's stopwatches and
 * captures the log. Most checks read the results through the copied records, the others compare
 * the logged text.
 */
#include "toolkit/diagnostics/SimpleProfiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/testing/LogCapture.h"

namespace Kettleforge {
namespace {

using std::chrono::milliseconds;

class SimpleProfilerTest : public ::testing::Test {
protected:
    SimpleProfilerTest() : scope(&device) {
        // The source reads the fixture's field at every call, so adding to that field is all it
        // takes to let time pass.
        platform::StopwatchClock::Of(device).SetSource([this] { return now; });
    }

    // One timing of `ms` milliseconds (and a little more, which is not a whole millisecond).
    void Time(const std::string& key, int ms) {
        SimpleProfiler::StartProfile(key);
        // The extra 0.9 ms shows that fractions are dropped: rounding would turn 5.9 into 6.
        now += milliseconds(ms) + std::chrono::microseconds(900);
        SimpleProfiler::StopProfile(key);
    }

    // Must match the text built by Report character for character, including the narrower gap
    // before the last bar.
    std::string Row(const std::string& key, int calls, int total, int max) {
        return "|       " + key + "       |       " + std::to_string(calls) + "       |       " +
               std::to_string(total) + "       |       " + std::to_string(max) + "      |\n";
    }

    platform::Device device;
    platform::DeviceScope scope;
    platform::testing::LogCapture log;
    std::chrono::nanoseconds now{0};
};

TEST_F(SimpleProfilerTest, TwoTimingsAddUpAndTheLongerIsTheMaximum) {
    Time("Recognise", 5);
    now += milliseconds(50);  // time between the sections is not counted
    Time("Recognise", 7);
    std::vector<ProfileData> data = SimpleProfiler::GetCurrentProfileData();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].key, "Recognise");
    EXPECT_EQ(data[0].numCalls, 2);
    // Restart sets the stopwatch back to zero for the second timing, so the 50 ms in between are
    // left out and 5 + 7 remain.
    EXPECT_EQ(data[0].totalCalltime, 12);
    EXPECT_EQ(data[0].maxCalltime, 7);
    EXPECT_FALSE(data[0].isOn);
    EXPECT_TRUE(log.Lines().empty());
}

// One good timing surrounded by three wrong calls, each of which must log its own warning and
// leave the record as it was.
TEST_F(SimpleProfilerTest, MisuseWarnsAndChangesNothing) {
    SimpleProfiler::StartProfile("Upload");
    now += milliseconds(3);
    SimpleProfiler::StartProfile("Upload");  // re-entry: the running timing goes on from its start
    now += milliseconds(4);
    SimpleProfiler::StopProfile("Upload");
    SimpleProfiler::StopProfile("Upload");
    SimpleProfiler::StopProfile("Never");
    EXPECT_THAT(log.Texts(), ::testing::ElementsAre("Starting profile without stopping...re-entry?",
                                                    "Stopping profile while stopped...",
                                                    "Stop without ever starting: Never"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, platform::LogLevel::Warning);
    }
    std::vector<ProfileData> data = SimpleProfiler::GetCurrentProfileData();
    ASSERT_EQ(data.size(), 1u) << "a stop of an unknown key makes no section";
    EXPECT_EQ(data[0].numCalls, 1);
    // 3 ms before the second start and 4 ms after it; a restart at that point would have left only
    // 4.
    EXPECT_EQ(data[0].totalCalltime, 7);
}

TEST_F(SimpleProfilerTest, ReportListsSectionsByTotalWithTiesInFirstStartOrder) {
    SimpleProfiler::Report();
    EXPECT_THAT(log.Texts(), ::testing::ElementsAre(SimpleProfiler::kReportHeader)) << "header alone";
    // Emptied so that the next check sees the second report alone.
    log.Clear();

    // The three sections with a total of 2 are started as b, a, c, which is not alphabetical, so a
    // sort by key would be noticed.
    Time("b", 2);
    Time("a", 2);
    Time("slow", 9);
    Time("c", 2);
    // 0.9 ms counts as one call with a time of 0.
    Time("fast", 0);
    SimpleProfiler::Report();
    EXPECT_THAT(log.Texts(),
                ::testing::ElementsAre(std::string(SimpleProfiler::kReportHeader) + Row("slow", 1, 9, 9) +
                                       Row("b", 1, 2, 2) + Row("a", 1, 2, 2) + Row("c", 1, 2, 2) +
                                       Row("fast", 1, 0, 0)));
    // The copies come from the same sorted view as the table and must agree with its order.
    std::vector<std::string> keys;
    for (const ProfileData& section : SimpleProfiler::GetCurrentProfileData()) {
        keys.push_back(section.key);
    }
    EXPECT_THAT(keys, ::testing::ElementsAre("slow", "b", "a", "c", "fast"));

    SimpleProfiler::Clear();
    EXPECT_TRUE(SimpleProfiler::GetCurrentProfileData().empty());
}

TEST_F(SimpleProfilerTest, OnceTheInstanceIsDestroyedNothingHappens) {
    Time("before", 4);
    // The instance lives on an entity of its own, and destroying that entity destroys the
    // profiler.
    platform::Entity* holder = SimpleProfiler::Instance()->entity();
    EXPECT_EQ(holder->Name(), "(singleton) Kettleforge.SimpleProfiler");
    device.DestroyImmediate(holder);
    log.Clear();

    // On a living profiler the unmatched stop would warn and the report would log at least its
    // header, so the empty log below shows that these calls did nothing.
    SimpleProfiler::StartProfile("after");
    SimpleProfiler::StopProfile("never started");
    SimpleProfiler::Report();
    SimpleProfiler::Clear();
    EXPECT_TRUE(SimpleProfiler::GetCurrentProfileData().empty());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(platform::FindAll<SimpleProfiler>(true).empty()) << "no new instance is made";
}

}  // namespace
}  // namespace Kettleforge
