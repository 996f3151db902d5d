#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Entity;
}

namespace tessel {

// Eases its object to the target over two seconds; when the target moves, the ease starts again from
// where the object is towards the target's new place.
class Follow : public platform::Behaviour {
public:
    static constexpr float kSeconds = 2.0f;

    // Scene-set.
    platform::Ref<platform::Entity> target;

protected:
    void Start() override;
    void Update() override;

private:
    platform::Tween m_Move;
    glm::vec3 m_TargetPosition{0.0f};
};

}  // namespace tessel
