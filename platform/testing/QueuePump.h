#pragma once

#include <functional>

#include "platform/core/MainThreadQueue.h"

namespace platform::testing {

// Drains the queue (as a device's frame would) until the condition holds or the real-time limit passes.
// Returns whether the condition held. For tests of work that finishes on a background thread.
bool PumpUntil(MainThreadQueue& queue, const std::function<bool()>& condition, double limitSeconds = 10.0);

// Drains the queue for the given real time.
void PumpFor(MainThreadQueue& queue, double seconds);

}  // namespace platform::testing
