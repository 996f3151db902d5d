/*
 * Describes a box collider by a size and a centre, and supplies the base class with the shape, the
 * local centre and the closest point it asks for.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A box of `Size` around `Center`, both in the entity's local space.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f))
        : m_Size(size), m_Center(center) {}

    const glm::vec3& Size() const { return m_Size; }
    void SetSize(const glm::vec3& size);
    const glm::vec3& Center() const { return m_Center; }
    void SetCenter(const glm::vec3& center) {
        m_Center = center;
        // The shape is built around its own origin and placed by LocalCenter, so moving the centre
        // needs no rebuild, only a new change stamp.
        NoteChanged();
    }

    glm::vec3 ClosestPoint(const glm::vec3& position) const override;

protected:
    glm::vec3 LocalCenter() const override { return m_Center; }
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;

private:
    glm::vec3 m_Size{1.0f};
    glm::vec3 m_Center{0.0f};
};

}  // namespace platform
