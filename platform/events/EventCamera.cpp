/*
 * Maps between screen pixels and the world for a perspective camera, using its entity's pose,
 * field of view and pixel area. The two conversions are inverses for points in front of the
 * camera.
 */
#include "platform/events/EventCamera.h"

#include <cmath>

#include "platform/core/Entity.h"

namespace platform::events {

Ray EventCamera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const Entity* e = entity();
    float halfHeight = std::tan(glm::radians(fieldOfView) / 2);
    float aspect = pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
    // Maps pixels to -1..1, then scales to the view's half width one unit ahead. At 60 degrees and
    // 1440x1600, x = 1440 gives 1 * 0.577 * 0.9 = 0.52, and the centre gives 0, straight ahead.
    float x = (screenPoint.x / static_cast<float>(pixelWidth) * 2 - 1) * halfHeight * aspect;
    float y = (screenPoint.y / static_cast<float>(pixelHeight) * 2 - 1) * halfHeight;
    glm::vec3 direction = e->Forward() + e->Right() * x + e->Up() * y;
    return Ray(e->Position(), direction);
}

glm::vec3 EventCamera::WorldToScreenPoint(glm::vec3 world) const {
    const Entity* e = entity();
    glm::vec3 local = e->InverseTransformDirection(world - e->Position());
    // A point level with or behind the camera has no projection, and dividing by its depth would
    // fail or mirror it. Callers recognise it by z <= 0.
    if (local.z <= 0) {
        return {0, 0, local.z};
    }
    float halfHeight = std::tan(glm::radians(fieldOfView) / 2);
    float aspect = pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1.0f;
    float x = local.x / local.z / (halfHeight * aspect);
    float y = local.y / local.z / halfHeight;
    return {(x + 1) / 2 * static_cast<float>(pixelWidth), (y + 1) / 2 * static_cast<float>(pixelHeight),
            local.z};
}

Ray EventCamera::ForwardRay() const {
    return Ray(entity()->Position(), entity()->Forward());
}

}  // namespace platform::events
