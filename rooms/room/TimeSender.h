#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/core/Behaviour.h"

namespace tessel {

// The repeating invocation that sends a playing time to the room: first after 1 s, then every
// 0.25 s. Restarting cancels a running one first, so a restart always waits the full second.
struct TimeSender {
    static constexpr float kDelay = 1.0f;
    static constexpr float kPeriod = 0.25f;

    static void Restart(platform::Behaviour& owner, const std::string& name, std::function<void()> send) {
        owner.CancelInvoke(name);
        owner.InvokeRepeating(name, kDelay, kPeriod, std::move(send));
    }
    static void Stop(platform::Behaviour& owner, const std::string& name) { owner.CancelInvoke(name); }
};

}  // namespace tessel
