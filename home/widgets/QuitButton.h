#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// The button on its object quits the application.
class QuitButton : public platform::Behaviour {
protected:
    void Start() override;
};

}  // namespace tessel
