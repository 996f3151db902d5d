#pragma once

#include <glm/glm.hpp>

namespace tessel {

class Vector2Extensions {
public:
    // Degrees of the direction from `first` to `second`, in (-180, 180]: (0,0) to (0,1) is 90.
    static float AngleTo(glm::vec2 first, glm::vec2 second);
    // `first` moved `distance` towards `second`; `first` itself when the two are equal.
    static glm::vec3 PointAtDistance(glm::vec3 first, glm::vec3 second, float distance);
};

}  // namespace tessel
