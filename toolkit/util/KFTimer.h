#pragma once

#include <cstdint>

#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"

namespace Kettleforge {

// A pausable view of the engine's clocks. While paused its times stand still at the moment of
// pausing and its frame times are 0; resumed, it reads the engine's clocks again (the paused span is
// not taken out).
class KFTimer {
public:
    explicit KFTimer(int32_t clockId = -1) : clockId(clockId) {}

    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool paused);
    int32_t ClockId() const { return clockId; }

    float timeScale() const;
    float realtimeSinceStartup() const;
    float time() const;
    float deltaTime() const;
    float smoothDeltaTime() const;

    // (timerId, paused), raised by every timer whose pause state changes.
    static inline platform::PerDevice<platform::Event<int32_t, bool>> OnTimerPauseStateChanged;

private:
    bool isPaused = false;
    float lastRealTimeInSeconds = 0;
    float lastGameTime = 0;
    int32_t clockId;
};

}  // namespace Kettleforge
