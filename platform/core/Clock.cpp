/*
 * Looks up the current device's clock on every call, so the same accessor can give different
 * values under different device scopes.
 */
#include "platform/core/Clock.h"

#include "platform/core/Device.h"
#include "platform/log/Log.h"

namespace platform {
namespace {
Clock& CurrentClock() {
    // Used when no device is current, so reads give the default values instead of dereferencing
    // null.
    static Clock idle;
    Device* device = Device::Current();
    return device ? device->GetClock() : idle;
}
}  // namespace

double Time::Now() {
    return CurrentClock().time;
}
double Time::UnscaledTime() {
    return CurrentClock().unscaledTime;
}
double Time::DeltaTime() {
    // Inside a fixed step this is 0.02, however long the frame is.
    return CurrentClock().inFixedStep ? Clock::kFixedDeltaTime : CurrentClock().deltaTime;
}
double Time::UnscaledDeltaTime() {
    return CurrentClock().unscaledDeltaTime;
}
double Time::SmoothDeltaTime() {
    return CurrentClock().smoothDeltaTime;
}
double Time::FixedTime() {
    return CurrentClock().fixedTime;
}
double Time::TimeScale() {
    return CurrentClock().timeScale;
}
int64_t Time::FrameCount() {
    return CurrentClock().frameCount;
}

void Time::SetTimeScale(double scale) {
    if (scale < 0) {
        Log::Warning("Time scale cannot be negative; using 0");
        scale = 0;
    }
    CurrentClock().timeScale = scale;
}

}  // namespace platform
