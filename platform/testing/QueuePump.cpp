/*
 * Polls from the calling thread: each round drains a queue or steps a device and checks a
 * condition, then sleeps two milliseconds so that background threads can get on with their work.
 */
#include "platform/testing/QueuePump.h"

#include <chrono>
#include <thread>

#include "platform/core/Device.h"

namespace platform::testing {

bool PumpUntil(MainThreadQueue& queue, const std::function<bool()>& condition, double limitSeconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (true) {
        queue.Drain();
        // Checked after the drain and before the deadline, so even a limit of zero gets one drain
        // and one check.
        if (condition()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void PumpFor(MainThreadQueue& queue, double seconds) {
    PumpUntil(
        queue, [] { return false; }, seconds);
}

bool StepUntil(Device& device, const std::function<bool()>& condition, double limitSeconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    // A condition that already holds returns true without a single step.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        device.Step(1.0 / 72.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace platform::testing
