#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Removes its own object when asked.
class Killer : public platform::Behaviour {
public:
    void Kill();
};

}  // namespace tessel
