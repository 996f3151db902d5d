#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// Keeps its object at another object's place, moved by an offset in the world and one along the
// followed object's own axes; it can take the followed object's local rotation too.
class FollowObject : public platform::Behaviour {
public:
    // Scene-set.
    platform::Ref<platform::Entity> ObjectToFollow;
    glm::vec3 WorldOffset{0.0f};
    glm::vec3 LocalOffset{0.0f};
    bool MatchRotation = false;

protected:
    void LateUpdate() override;
};

}  // namespace tessel
