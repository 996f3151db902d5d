#pragma once

#include <functional>

#include "platform/core/MainThreadQueue.h"

namespace platform {
class Device;
}

namespace platform::testing {

// Drains the queue (as a device's frame would) until the condition holds or the real-time limit passes.
// Returns whether the condition held. For tests of work that finishes on a background thread.
bool PumpUntil(MainThreadQueue& queue, const std::function<bool()>& condition, double limitSeconds = 10.0);

// Drains the queue for the given real time.
void PumpFor(MainThreadQueue& queue, double seconds);

// Steps the device frame by frame (1/72 s of simulated time each, a few real milliseconds apart) until
// the condition holds or the real-time limit passes, for work done on the HTTP worker.
bool StepUntil(Device& device, const std::function<bool()>& condition, double limitSeconds = 10.0);

}  // namespace platform::testing
