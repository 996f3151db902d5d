#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace platform {
class Entity;
}

namespace tessel {

// Relays the contacts of the object it sits on to one callback: each contact point of a collision
// with an object on another layer, and each trigger touch of an object on another layer (with that
// object's position). Objects on one layer, such as the letters of a word, do not report each other.
class CollisionAction : public platform::Behaviour {
public:
    // This object, the other object, the point of contact.
    std::function<void(platform::Entity*, platform::Entity*, const glm::vec3&)> OnCollisionAction;

protected:
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerStay(platform::Collider* other) override;

private:
    void ReportTrigger(platform::Collider* other);
};

}  // namespace tessel
