#pragma once

#include <glm/glm.hpp>

namespace platform::events {

// A world-space ray; the direction is kept normalised.
struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};

    Ray() = default;
    Ray(glm::vec3 from, glm::vec3 towards)
        : origin(from), direction(glm::length(towards) > 0 ? glm::normalize(towards) : glm::vec3(0, 0, 1)) {}
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform::events
