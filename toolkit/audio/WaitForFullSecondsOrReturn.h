#pragma once

#include <functional>

#include "platform/core/Clock.h"
#include "platform/routines/Routine.h"

namespace Kettleforge::Audio {

// Waits until a deadline in real time (unaffected by the time scale) has come, or until the cancel
// test, when there is one, answers true.
struct WaitForFullSecondsOrReturn : platform::WaitUntil {
    using CancelationDelegate = std::function<bool()>;

    explicit WaitForFullSecondsOrReturn(double seconds, CancelationDelegate cancel = {})
        : platform::WaitUntil(Condition(platform::Time::UnscaledTime() + seconds, std::move(cancel))) {}

private:
    static std::function<bool()> Condition(double deadline, CancelationDelegate cancel) {
        return [deadline, cancel = std::move(cancel)] {
            return platform::Time::UnscaledTime() >= deadline || (cancel && cancel());
        };
    }
};

}  // namespace Kettleforge::Audio
