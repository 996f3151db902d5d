#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <glm/gtc/quaternion.hpp>

namespace platform {
class Entity;
}

namespace FerroweAnimations {

// Turns the animal's head towards a target while active, within a limit either side of the body's
// forward direction; inactive or beyond the limit, the head turns back to its rest pose.
class LookAt : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> Target;
    bool active = false;
    // The bone that turns, below the animal's object; without one nothing turns.
    platform::Ref<platform::Entity> Head;
    // Degrees either side of the body's forward that the head may turn.
    float LimitAngle = 80.0f;
    // Degrees a second.
    float TurnSpeed = 240.0f;

    // Active with a target within the limit and a head to turn.
    bool IsLooking() const { return m_Looking; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool WantedRotation(glm::quat& local) const;

    glm::quat m_RestRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool m_Looking = false;
};

}  // namespace FerroweAnimations
