#pragma once

#include <functional>

#include "platform/core/Device.h"

namespace Mindloft::MiniGames::testing {

inline constexpr double kGameFrame = 1.0 / 72.0;

// Steps the device frame by frame in simulated time until the condition holds (checked on the
// device before each frame), at most `seconds` of game time; whether it held.
inline bool StepFramesUntil(platform::Device& device, const std::function<bool()>& condition,
                            double seconds) {
    for (double t = 0; t < seconds; t += kGameFrame) {
        bool done = false;
        device.Run([&] { done = condition(); });
        if (done) {
            return true;
        }
        device.Step(kGameFrame);
    }
    return false;
}

}  // namespace Mindloft::MiniGames::testing
