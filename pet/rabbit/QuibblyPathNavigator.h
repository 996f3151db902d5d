#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace tessel {

// Every movement order of the rabbit goes through its navigator, which asks the run-time path
// links to close gaps in the navigation mesh before the animal steers along the path.
// For now it accepts no orders: walking comes with the rabbit's path navigation.
class QuibblyPathNavigator : public platform::Behaviour {
public:
    // Starts the rabbit towards the goal; false when it cannot go there.
    bool StartPathing(const glm::vec3& goal);
};

}  // namespace tessel
