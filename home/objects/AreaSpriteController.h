#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/tween/Tween.h"

namespace tessel {

// An area's sprite that grows from nothing to its own size when a new one is set up.
class AreaSpriteController : public platform::Behaviour {
public:
    static constexpr float kGrowSeconds = 1.0f;

    // The local scale at wake.
    glm::vec3 _InitialScale{1.0f};

    void SetUpNewSprite();

protected:
    void Awake() override;

private:
    platform::Tween m_Grow;
};

}  // namespace tessel
