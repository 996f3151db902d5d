#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// A debug overlay: in debug builds it rides on the player's camera, otherwise it hides itself.
class AppDebug : public platform::Behaviour {
protected:
    void Awake() override;
};

}  // namespace tessel
