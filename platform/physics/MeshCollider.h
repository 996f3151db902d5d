#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

class btTriangleIndexVertexArray;

namespace platform {

class Mesh;

// A triangle mesh; hits report the texture coordinate at the hit point. Only front faces are hit
// by rays. On a dynamic body its convex hull stands in for it.
class MeshCollider : public Collider {
public:
    MeshCollider();
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh);
    ~MeshCollider() override;

    const std::shared_ptr<const Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    bool Convex() const { return m_Convex; }
    void SetConvex(bool convex);

    glm::vec3 ClosestPoint(const glm::vec3& position) const override;
    const btCollisionShape* DynamicShape() const override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) const override;
    bool ShapeOutdated() const override;
    bool WatchesSharedShape() const override { return true; }
    void CompleteHit(RaycastHit& hit, int32_t triangleIndex) const override;

private:
    int32_t NearestTriangle(const glm::vec3& localPoint) const;

    std::shared_ptr<const Mesh> m_Mesh;
    bool m_Convex = false;
    mutable uint64_t m_BuiltVersion = 0;
    mutable const Mesh* m_BuiltMesh = nullptr;
    mutable std::vector<glm::vec3> m_ScaledVertices;
    mutable std::vector<int32_t> m_Indices;
    mutable std::unique_ptr<btTriangleIndexVertexArray> m_TriangleArray;
    mutable std::unique_ptr<btCollisionShape> m_Hull;
    mutable const btCollisionShape* m_HullFor = nullptr;
};

}  // namespace platform
