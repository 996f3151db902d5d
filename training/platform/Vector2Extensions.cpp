/*
 * Plain vector geometry without state: the angle of a direction in the plane and a step along a
 * line in space.
 */
#include "training/platform/Vector2Extensions.h"

#include <cmath>

namespace tessel {

float Vector2Extensions::AngleTo(glm::vec2 first, glm::vec2 second) {
    constexpr float kPi = 3.1415927f;
    return std::atan2(second.y - first.y, second.x - first.x) * 180.0f / kPi;
}

glm::vec3 Vector2Extensions::PointAtDistance(glm::vec3 first, glm::vec3 second, float distance) {
    glm::vec3 direction = second - first;
    float length = glm::length(direction);
    // Equal points have no direction, and dividing by their zero length would give NaN.
    if (length == 0.0f) {
        return first;
    }
    return first + direction / length * distance;
}

}  // namespace tessel
