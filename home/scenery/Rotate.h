#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Turns about its own forward axis. The speed is named per minute but applied per second, as the
// scenes were tuned with it.
class Rotate : public platform::Behaviour {
public:
    float rotationsPerMinute = 0.0f;

protected:
    void Update() override;
};

}  // namespace tessel
