#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Entity;
}

namespace tessel {

// Turns its children (or itself) upright to face the user's camera about the vertical axis.
class BillboardObject : public platform::Behaviour {
public:
    bool isParent = true;
    bool persistent = false;
    // Degrees added to the yaw once facing the camera.
    float rotationOffset = 0.0f;

    void LookAtPlayer();

private:
    void Face(platform::Entity& object, const glm::vec3& camera) const;
};

}  // namespace tessel
