#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A sphere of `Radius` around `Center` (local space); the radius scales with the largest axis of
// the entity's lossy scale.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const glm::vec3& center = glm::vec3(0.0f))
        : m_Radius(radius), m_Center(center) {}

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    const glm::vec3& Center() const { return m_Center; }
    void SetCenter(const glm::vec3& center) {
        m_Center = center;
        NoteChanged();
    }
    // The radius in world units.
    float WorldRadius() const;

    glm::vec3 ClosestPoint(const glm::vec3& position) const override;

protected:
    glm::vec3 LocalCenter() const override { return m_Center; }
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;

private:
    float m_Radius = 0.5f;
    glm::vec3 m_Center{0.0f};
};

}  // namespace platform
