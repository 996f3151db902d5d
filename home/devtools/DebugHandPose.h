#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Keeps its object at the right hand's tracked pointer pose and logs where that is.
class DebugHandPose : public platform::Behaviour {
protected:
    void Update() override;
};

}  // namespace tessel
