#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// The stand a rabbit stands on while its user dresses it up. The session on the stand comes with
// the dress-up panel; here it is the place the rabbit moves to and the source of the session's
// events.
class DressupStand : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> rabbitSpot;

    // Where the rabbit stands: the spot's position, else the stand's own.
    glm::vec3 RabbitSpot() const;
    // The stand among this device's that sent a bus event, or null.
    static DressupStand* FromSource(const void* source);
};

}  // namespace tessel
