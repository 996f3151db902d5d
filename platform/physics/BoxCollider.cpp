/*
 * Builds a Bullet box from the scaled size and finds the nearest point of the box to a world
 * position. The centre offset is not baked into the shape; it enters through ShapePosition.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include "platform/core/Entity.h"
#include "platform/physics/BulletMath.h"

namespace platform {

void BoxCollider::SetSize(const glm::vec3& size) {
    m_Size = glm::abs(size);
    InvalidateShape();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const glm::vec3& scale) const {
    // The floor gives a flat box a little thickness.
    glm::vec3 half = glm::max(m_Size * scale * 0.5f, glm::vec3(1e-4f));
    auto shape = std::make_unique<btBoxShape>(bullet::ToBt(half));
    // The margin lies inside the box but rounds its edges; keep it small so corners stay sharp.
    float smallest = std::min({half.x, half.y, half.z});
    // Half extents from 0.01 up get the full 0.005; a smallest half extent of 0.004 gets 0.002.
    shape->setMargin(std::min(0.005f, smallest * 0.5f));
    return shape;
}

// Clamps in the box's unrotated frame. A point inside comes back unchanged but for rounding, which
// Collider::Raycast uses to detect a ray starting inside.
glm::vec3 BoxCollider::ClosestPoint(const glm::vec3& position) const {
    glm::vec3 half = m_Size * glm::abs(entity()->LossyScale()) * 0.5f;
    glm::vec3 centre = ShapePosition();
    glm::quat rotation = ShapeRotation();
    glm::vec3 local = glm::inverse(rotation) * (position - centre);
    return centre + rotation * glm::clamp(local, -half, half);
}

}  // namespace platform
