#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// Turns its object towards the main camera every frame: about the vertical only while `justY` is
// set, otherwise tipping up and down too; never rolled. `Offset` adds degrees per axis.
class LookAtCamera : public platform::Behaviour {
public:
    // Scene-set.
    bool justY = true;
    glm::vec3 Offset{0.0f};

protected:
    void Awake() override;
    void Update() override;

private:
    platform::Ref<platform::Entity> m_Camera;
};

}  // namespace tessel
