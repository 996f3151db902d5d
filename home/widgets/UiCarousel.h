#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// The layout values of a carousel of panels, read by whoever lays it out.
class UiCarousel : public platform::Behaviour {
public:
    static constexpr float TransitionDuration = 0.5f;

    platform::Ref<platform::Entity> m_ContentContainer;
    glm::vec2 m_CentralSize{0.0f};
    glm::vec2 m_CentralPosition{0.0f};
    float m_DistanceBetweenItems = 0.0f;
};

}  // namespace tessel
