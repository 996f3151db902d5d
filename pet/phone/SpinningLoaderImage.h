#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// A spinner: its object turns about the view axis at a steady rate.
class SpinningLoaderImage : public platform::Behaviour {
public:
    float degreesPerSecond = 45.0f;

protected:
    void Update() override;
};

}  // namespace tessel
