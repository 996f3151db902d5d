#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Back to the casual games' menu when button One of the active controller goes down. Only that
// button counts: the trigger, which presses the game's buttons, never does.
class ReturnToMenu : public platform::Behaviour {
protected:
    void Update() override;
};

}  // namespace tessel
