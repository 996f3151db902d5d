#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Stops the game's time while it is enabled.
class Pause : public platform::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tessel
