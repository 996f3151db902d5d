#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Keeps its object at the main camera; the escape key quits the application.
class followcamera : public platform::Behaviour {
protected:
    void Update() override;
};

}  // namespace tessel
