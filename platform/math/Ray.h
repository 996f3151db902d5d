#pragma once

#include <glm/glm.hpp>

namespace platform {

// A half-line from an origin along a unit direction.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    // The direction is normalised; a zero direction is kept as +z.
    Ray(const glm::vec3& from, const glm::vec3& towards) : origin(from) {
        float length = glm::length(towards);
        direction = length > 0.0f ? towards / length : glm::vec3(0.0f, 0.0f, 1.0f);
    }

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
