#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"

namespace Kettleforge {

// (current rate, average rate of the last complete window, slowest frame time in seconds)
using PerfomanceTimerEvent = platform::Event<float, float, float>;

// Measures the frame rate every `Frequency` seconds of game time and announces the rate, the average
// of the last `movingAverageWindow` measurements and the slowest frame since the last announcement.
class PerformanceCounter : public platform::Behaviour {
public:
    float Frequency = 1.0f;
    int32_t movingAverageWindow = 30;

    float currentFPS = 0;
    float lastAverageWindowFPS = 0;
    float numIterations = 0;
    float totalFPSLastWindow = 0;
    float slowestFrameTime = 0;

    // Shared by every counter of the device.
    static PerfomanceTimerEvent& OnTimer() { return onTimer.Get(); }

    static constexpr float kMinimumFrequency = 0.1f;

protected:
    void Start() override;
    void Update() override;

private:
    platform::Routine FPS();
    void Measure(int64_t frames, double realSeconds);

    static inline platform::PerDevice<PerfomanceTimerEvent> onTimer;
};

}  // namespace Kettleforge
