/*
 * Reads the platform clocks through a pause switch: pausing stores the current times, and the
 * getters return those until the timer resumes.
 */
#include "toolkit/util/KFTimer.h"

#include "platform/core/Clock.h"

namespace Kettleforge {

using platform::Time;

void KFTimer::SetIsPaused(bool paused) {
    // Without this check a second pause would move the frozen times forward and raise the event
    // again.
    if (paused == isPaused) {
        return;
    }
    isPaused = paused;
    if (paused) {
        lastRealTimeInSeconds = static_cast<float>(Time::UnscaledTime());
        lastGameTime = static_cast<float>(Time::Now());
    }
    // Raised after the state and times are stored, so a handler reading this timer sees the new
    // state.
    OnTimerPauseStateChanged->Invoke(clockId, paused);
}

float KFTimer::timeScale() const {
    // Not affected by this timer's pause.
    return static_cast<float>(Time::TimeScale());
}

float KFTimer::realtimeSinceStartup() const {
    return isPaused ? lastRealTimeInSeconds : static_cast<float>(Time::UnscaledTime());
}

float KFTimer::time() const {
    return isPaused ? lastGameTime : static_cast<float>(Time::Now());
}

float KFTimer::deltaTime() const {
    return isPaused ? 0.0f : static_cast<float>(Time::DeltaTime());
}

float KFTimer::smoothDeltaTime() const {
    return isPaused ? 0.0f : static_cast<float>(Time::SmoothDeltaTime());
}

}  // namespace Kettleforge
