#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// The menu's play button: opens the number-merge bricks.
class ToGame : public platform::Behaviour {
public:
    void Play();
};

}  // namespace tessel
