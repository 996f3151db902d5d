#pragma once

#include <cstdint>

namespace platform {

// A device's simulated clock. Nothing reads the wall clock: tests and the runner advance it.
struct Clock {
    static constexpr double kFixedDeltaTime = 0.02;
    // At most this many fixed steps run in one frame; a frame's scaled time is clamped to what they
    // cover, so fixed time never falls behind scaled time.
    static constexpr int kMaxFixedStepsPerFrame = 20;
    static constexpr double kMaxDeltaTime = kFixedDeltaTime * kMaxFixedStepsPerFrame;

    double time = 0;               // scaled seconds since start
    double unscaledTime = 0;       // real seconds since start
    double deltaTime = 0;          // scaled duration of the current frame
    double unscaledDeltaTime = 0;  // real duration of the current frame
    double smoothDeltaTime = 0;    // deltaTime smoothed over recent frames
    double fixedTime = 0;          // scaled time of the last fixed step
    double fixedAccumulator = 0;
    double timeScale = 1;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Read-only access to the current device's clock, plus the time scale.
class Time {
public:
    static double Now();
    static double UnscaledTime();
    static double DeltaTime();
    static double UnscaledDeltaTime();
    static double SmoothDeltaTime();
    static double FixedTime();
    static double FixedDeltaTime() { return Clock::kFixedDeltaTime; }
    static double TimeScale();
    static void SetTimeScale(double scale);
    static int64_t FrameCount();
};

}  // namespace platform
