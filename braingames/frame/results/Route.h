#pragma once

#include <array>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace varnesse {

// The six control points of one result curve, the same as the route object's children. (Its drawing
// of the curve belongs to a scene editor, which this app does not have.)
class Route : public platform::Behaviour {
public:
    std::array<platform::Ref<platform::Entity>, 6> controlPoints;
    glm::vec3 gizmosPosition{0.0f};
};

}  // namespace varnesse
