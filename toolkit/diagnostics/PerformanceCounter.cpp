/*
 * Start corrects the settings and then launches an endless coroutine. Each pass marks the frame
 * count and the real clock, waits, and hands the two differences to Measure, which works out the
 * rates and announces them. Update runs beside it and gathers the longest frame time for the next
 * announcement.
 */
#include "toolkit/diagnostics/PerformanceCounter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/log/Log.h"

namespace Kettleforge {

void PerformanceCounter::Start() {
    if (Frequency < kMinimumFrequency) {
        platform::Log::Warning("Calculating FPS < 1/10th of a second is silly! Setting to 0.1f");
        Frequency = kMinimumFrequency;
    }
    // The window is an editor value; below 1 the average could never be taken.
    if (movingAverageWindow < 1) {
        platform::Log::Warning("PerformanceCounter: a moving average window of " +
                               std::to_string(movingAverageWindow) + " measurements is taken as 1");
        movingAverageWindow = 1;
    }
    StartRoutine(FPS());
}

void PerformanceCounter::Update() {
    slowestFrameTime = std::max(slowestFrameTime, static_cast<float>(platform::Time::DeltaTime()));
}

platform::Routine PerformanceCounter::FPS() {
    for (;;) {
        int64_t markedFrame = platform::Time::FrameCount();
        double markedTime = platform::Time::UnscaledTime();
        // The wait follows game time but the rate divides by unscaled time, so a changed time
        // scale alters how often a measurement comes, not what it means.
        co_await platform::WaitForSeconds(Frequency);
        Measure(platform::Time::FrameCount() - markedFrame, platform::Time::UnscaledTime() - markedTime);
    }
}

void PerformanceCounter::Measure(int64_t frames, double realSeconds) {
    // Real time stands still only when frames of no duration are stepped; no rate is measured then.
    currentFPS = realSeconds > 0 ? static_cast<float>(static_cast<double>(frames) / realSeconds) : 0.0f;
    numIterations += 1;
    totalFPSLastWindow += currentFPS;
    // With a window of 30 this holds at measurements 30, 60 and so on; until the first of them the
    // announced average stays 0.
    if (std::fmod(numIterations, static_cast<float>(movingAverageWindow)) == 0.0f) {
        lastAverageWindowFPS = totalFPSLastWindow / static_cast<float>(movingAverageWindow);
        totalFPSLastWindow = 0;
    }
    OnTimer().Invoke(currentFPS, lastAverageWindowFPS, slowestFrameTime);
    // Cleared only after the announcement, so listeners receive the value of the interval just
    // ended.
    slowestFrameTime = 0;
}

}  // namespace Kettleforge
