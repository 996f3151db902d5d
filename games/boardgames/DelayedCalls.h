#pragma once

#include <cstdint>
#include <functional>

namespace tessel {

// Calls run after a delay in scaled game time. Stands in for the engine's routines and delayed
// invocations in the board games until those exist. A delay never runs inside the call that made it.
class DelayedCalls {
public:
    using Handle = uint64_t;

    virtual ~DelayedCalls() = default;

    virtual Handle Invoke(double delaySeconds, std::function<void()> call) = 0;
    // Cancelling a call that ran or was cancelled already does nothing.
    virtual void Cancel(Handle handle) = 0;
};

}  // namespace tessel
