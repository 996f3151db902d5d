#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// In an experience scene: the second face button of the active controller takes the user home.
class goBack : public platform::Behaviour {
protected:
    void Update() override;
};

}  // namespace tessel
