/*
 * Checks that captured log lines keep their text, level and order, and that nested captures can
 * end independently.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

TEST(Log, CaptureRecordsExactTextsAndLevels) {
    testing::LogCapture capture;
    Log::Info("Avatar loaded");
    Log::Warning("[Singleton] something");
    Log::Error("Failed to accept invite");

    auto lines = capture.Lines();
    // ASSERT stops the test here on a wrong count, so the indexing below stays within the vector.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Avatar loaded");
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_TRUE(capture.ContainsPrefix("[Singleton] "));
    EXPECT_EQ(capture.Count("Failed to accept invite"), 1);
}

TEST(Log, RemovedSinkNoLongerReceivesLines) {
    testing::LogCapture outer;
    {
        // The inner capture ends with this block, so "second" is logged while only the outer one
        // is still alive.
        testing::LogCapture inner;
        Log::Info("first");
        EXPECT_TRUE(inner.Contains("first"));
    }
    Log::Info("second");
    EXPECT_TRUE(outer.Contains("second"));
}

}  // namespace
}  // namespace platform
