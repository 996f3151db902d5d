#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// An exit control of an experience: ends the running experience.
class ExitExperience : public platform::Behaviour {
public:
    void Exit();
};

}  // namespace tessel
