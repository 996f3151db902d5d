#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "app/utilities/Shaker.h"
#include "platform/core/Behaviour.h"

namespace tessel {

// Trembles its object about the pose it woke in, by two noise shakers: one for its place and one for
// its turn.
class TransformShaker : public platform::Behaviour {
public:
    // Scene-set.
    Shaker position;
    Shaker rotation;

    // New random starts for both shakes.
    void Reshake();

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec3 m_KeptPosition{0.0f};
    glm::quat m_KeptRotation{1, 0, 0, 0};
};

}  // namespace tessel
