/*
 * Sizes a sphere by the largest scale axis: radius 0.5 at scale (1, 2, 3) becomes 1.5.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/physics/BulletMath.h"

namespace platform {

void SphereCollider::SetRadius(float radius) {
    m_Radius = std::max(radius, 0.0f);
    InvalidateShape();
}

float SphereCollider::WorldRadius() const {
    glm::vec3 scale = glm::abs(entity()->LossyScale());
    return m_Radius * std::max({scale.x, scale.y, scale.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const glm::vec3& scale) const {
    // The floor keeps Bullet's sphere from having zero size when the radius or scale is 0.
    return std::make_unique<btSphereShape>(std::max(m_Radius * std::max({scale.x, scale.y, scale.z}), 1e-4f));
}

glm::vec3 SphereCollider::ClosestPoint(const glm::vec3& position) const {
    glm::vec3 centre = ShapePosition();
    glm::vec3 offset = position - centre;
    float distance = glm::length(offset);
    float radius = WorldRadius();
    // Points inside come back unchanged, which also keeps the centre itself (distance 0) out of
    // the division.
    return distance <= radius ? position : centre + offset / distance * radius;
}

}  // namespace platform
