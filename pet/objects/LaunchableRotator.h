#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Turns its object slowly about its own vertical axis, as a thing on show does.
class LaunchableRotator : public platform::Behaviour {
public:
    static constexpr float kDegreesPerSecond = 45.0f;

protected:
    void Update() override;
};

}  // namespace tessel
