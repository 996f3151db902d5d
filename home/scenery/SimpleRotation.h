#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Turns about its parent's up axis at a steady speed.
class SimpleRotation : public platform::Behaviour {
public:
    // Degrees per second.
    float angularVelocity = 10.0f;

protected:
    void Update() override;
};

}  // namespace tessel
