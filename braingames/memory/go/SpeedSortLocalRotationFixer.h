#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Turns its object to its parent's orientation when it starts, so that an object placed under a
// position takes that position's orientation.
class SpeedSortLocalRotationFixer : public platform::Behaviour {
protected:
    void Start() override;
};

}  // namespace tessel

namespace varnesse::go {

// The second Speed Sort's name for the same component.
using SpeedSortLocalRotationFixer = tessel::SpeedSortLocalRotationFixer;

}  // namespace varnesse::go
