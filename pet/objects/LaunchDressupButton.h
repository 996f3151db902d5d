#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// The main panel's dress-up button: asks the single-player host for a dress-up stand.
class LaunchDressupButton : public platform::Behaviour {
public:
    void LaunchDressup();
};

}  // namespace tessel
