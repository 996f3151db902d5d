/*
 * Checks the stopwatch against scripted time, where exact values can be expected, and against the
 * host clock, where only loose bounds can. The scripted sources capture a local variable by
 * reference, so changing that variable moves the device's time.
 */
#include "platform/core/Stopwatch.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

TEST(StopwatchTest, MeasuresOnlyWhileRunningAndKeepsWhatItMeasured) {
    Device device;
    // Starts away from zero, so a watch that forgot to subtract its start time would fail.
    nanoseconds now = milliseconds(1000);
    StopwatchClock::Of(device).SetSource([&now] { return now; });
    device.Run([&] {
        Stopwatch watch;
        EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
        watch.Start();
        now += milliseconds(5) + nanoseconds(999'999);
        EXPECT_EQ(watch.ElapsedMilliseconds(), 5) << "whole milliseconds, rounded down";
        watch.Stop();
        // Passes while the watch is stopped, so it must not be counted.
        now += milliseconds(100);
        EXPECT_EQ(watch.ElapsedMilliseconds(), 5);
        watch.Start();
        now += milliseconds(2);
        // 5.999999 ms from the first run plus 2 ms from the second; the fraction is kept although
        // the millisecond reading drops it.
        EXPECT_EQ(watch.Elapsed(), milliseconds(7) + nanoseconds(999'999));
        watch.Restart();
        now += milliseconds(7);
        // Had Restart kept the old time, this would read 14.
        EXPECT_EQ(watch.ElapsedMilliseconds(), 7);
        watch.Reset();
        EXPECT_FALSE(watch.IsRunning());
        EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
    });
}

TEST(StopwatchTest, EachDeviceReadsItsOwnSourceAndTheHostClockByDefault) {
    Device first;
    Device second;
    nanoseconds scripted = milliseconds(0);
    StopwatchClock::Of(first).SetSource([&scripted] { return scripted; });

    Stopwatch onFirst;
    Stopwatch onSecond;
    // Each watch starts inside its device's Run, because Start looks up the current device's
    // clock.
    first.Run([&] { onFirst.Start(); });
    second.Run([&] { onSecond.Start(); });
    scripted = milliseconds(40);
    first.Run([&] { EXPECT_EQ(onFirst.ElapsedMilliseconds(), 40); });
    second.Run([&] {
        EXPECT_GE(onSecond.Elapsed().count(), 0);
        EXPECT_LT(onSecond.ElapsedMilliseconds(), 10'000) << "the host's clock, not the scripted one";
    });

    StopwatchClock::Of(first).UseHostClock();
    first.Run([&] {
        // Uses a new watch, since onFirst holds a start time from the scripted source.
        Stopwatch host = Stopwatch::StartNew();
        EXPECT_GE(host.Elapsed().count(), 0);
    });
}

}  // namespace
}  // namespace platform
