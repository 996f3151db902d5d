/*
 * Applies the whole turn to the object first, then reads its Euler angles back to clamp the pitch
 * and drop the roll.
 */
#include "home/devtools/ClampedTurn.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Entity.h"

namespace tessel {

ClampedPitch TurnWithClampedPitch(platform::Entity& object, float pitch, float yaw) {
    const glm::quat turned = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(pitch), object.Right()) * object.Rotation();
    object.SetRotation(turned);
    glm::vec3 euler = object.EulerAngles();
    // A pitch read back as 350 becomes -10 here; clamped as it stood, it would jump to 85.
    const float unclamped = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
    const float clamped = std::clamp(unclamped, -85.0f, 85.0f);
    object.SetEulerAngles({clamped, euler.y, 0.0f});
    return {unclamped, clamped};
}

}  // namespace tessel
