#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Turns the sky's clouds about the world's up axis.
class Clouds_Rotation : public platform::Behaviour {
public:
    // Degrees per second.
    float Speed = 0.0f;

protected:
    void Update() override;
};

}  // namespace tessel
