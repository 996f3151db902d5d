/*
 * Builds a small turn about y from the frame time in each update and combines it with the local
 * rotation.
 */
#include "home/scenery/SimpleRotation.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace tessel {

void SimpleRotation::Update() {
    const auto degrees = static_cast<float>(angularVelocity * platform::Time::DeltaTime());
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
    // Multiplied from the left, the turn happens in the parent's space; from the right it would
    // follow the object's own tilt.
    entity()->SetLocalRotation(turn * entity()->LocalRotation());
}

}  // namespace tessel
