/*
 * Turns a shared triangle mesh into Bullet collision shapes and answers nearest-point and
 * hit-detail queries on it. BuildShape copies the mesh into scaled vertices and indices, and
 * DynamicShape makes its hull from those same copies. ClosestPoint and CompleteHit read the mesh
 * itself instead, so they need no built shape. The mesh pointer and version recorded by a build
 * let ShapeOutdated notice a later edit.
 */
#include "platform/physics/MeshCollider.h"

#include <limits>

#include "platform/core/Entity.h"
#include "platform/physics/BulletMath.h"
#include "platform/render/Mesh.h"

namespace platform {

namespace {

// The point of triangle abc nearest to p (Ericson, Real-Time Collision Detection, 5.1.5).
glm::vec3 ClosestPointOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b,
                                 const glm::vec3& c) {
    glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    // The dot products d1 to d6 place p against the corners first, then the edges. Here p lies
    // behind a along both edges, so a is nearest.
    if (d1 <= 0 && d2 <= 0)
        return a;
    glm::vec3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    float vc = d1 * d4 - d3 * d2;
    // p lies outside edge ab but projects between its ends. With a=(0,0,0), b=(4,0,0), c=(0,4,0)
    // and p=(1,-1,0), d1 is 4 and d3 is -12, so the fraction is 4/16 and the result (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    glm::vec3 cp = p - c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Only the interior is left, where va, vb and vc are proportional to the weights of a, b and
    // c.
    float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

glm::vec3 Barycentric(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    glm::vec3 v0 = b - a, v1 = c - a, v2 = p - a;
    float d00 = glm::dot(v0, v0), d01 = glm::dot(v0, v1), d11 = glm::dot(v1, v1);
    float d20 = glm::dot(v2, v0), d21 = glm::dot(v2, v1);
    float denominator = d00 * d11 - d01 * d01;
    // A triangle without area has no unique weights, so corner a takes all of it and the division
    // by zero is avoided.
    if (denominator == 0.0f) {
        return {1, 0, 0};
    }
    // For a=(0,0,0), b=(4,0,0), c=(0,4,0) and p=(1,1,0), v and w are both 64/256 = 0.25, leaving
    // 0.5 for a.
    float v = (d11 * d20 - d01 * d21) / denominator;
    float w = (d00 * d21 - d01 * d20) / denominator;
    return {1.0f - v - w, v, w};
}

}  // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::MeshCollider(std::shared_ptr<const Mesh> mesh) : m_Mesh(std::move(mesh)) {}
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    m_Mesh = std::move(mesh);
    // Only flags the shape and moves the change stamp; nothing is built here.
    InvalidateShape();
}

void MeshCollider::SetConvex(bool convex) {
    m_Convex = convex;
    InvalidateShape();
}

bool MeshCollider::ShapeOutdated() const {
    // The pointer catches a swapped mesh and the version one edited in place.
    return m_Mesh.get() != m_BuiltMesh || (m_Mesh && m_Mesh->Version() != m_BuiltVersion);
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const glm::vec3& scale) const {
    m_BuiltMesh = m_Mesh.get();
    m_BuiltVersion = m_Mesh ? m_Mesh->Version() : 0;
    Retire(std::move(m_Hull));
    // Forgetting the old hull makes DynamicShape build a new one even if the next shape is
    // allocated at the same address.
    m_HullFor = nullptr;
    m_ScaledVertices.clear();
    m_Indices.clear();
    if (m_Mesh) {
        for (const auto& v : m_Mesh->Vertices()) {
            // Scale is baked into the vertices, so a new scale needs a new build.
            m_ScaledVertices.push_back(v * scale);
        }
        m_Indices = m_Mesh->Triangles();
    }
    // Covers both a missing mesh and one without triangles.
    if (m_Indices.empty()) {
        return std::make_unique<btCompoundShape>();  // hit by nothing
    }
    if (m_Convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const auto& v : m_ScaledVertices) {
            // Passing false puts off the bounds update, so the single recalcLocalAabb after the
            // loop is required.
            hull->addPoint(bullet::ToBt(v), false);
        }
        hull->recalcLocalAabb();
        // Bullet's default margin would make the hull larger than the mesh.
        hull->setMargin(0.0f);
        return hull;
    }
    // Bullet keeps pointers into both vectors instead of copying them, so their storage must stay
    // unchanged while the shape is in use. The cast needs btScalar to be float and glm::vec3 to be
    // three packed floats.
    m_TriangleArray = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(m_Indices.size() / 3), m_Indices.data(), static_cast<int>(3 * sizeof(int32_t)),
        static_cast<int>(m_ScaledVertices.size()), reinterpret_cast<btScalar*>(m_ScaledVertices.data()),
        static_cast<int>(sizeof(glm::vec3)));
    return std::make_unique<btBvhTriangleMeshShape>(m_TriangleArray.get(), true);
}

const btCollisionShape* MeshCollider::DynamicShape() const {
    // Must come first, since it may rebuild and so refill the vertices and indices read below.
    const btCollisionShape* shape = Shape();
    if (m_Convex || m_Indices.empty()) {
        return shape;
    }
    // The hull is made on first demand and kept for as long as the shape it was made for is
    // current.
    if (m_HullFor != shape || !m_Hull) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const auto& v : m_ScaledVertices) {
            hull->addPoint(bullet::ToBt(v), false);
        }
        hull->recalcLocalAabb();
        hull->setMargin(0.0f);
        Retire(std::move(m_Hull));
        m_Hull = std::move(hull);
        m_HullFor = shape;
    }
    return m_Hull.get();
}

glm::vec3 MeshCollider::ClosestPoint(const glm::vec3& position) const {
    if (!m_Mesh || m_Mesh->TriangleCount() == 0) {
        return entity()->Position();
    }
    const auto& vertices = m_Mesh->Vertices();
    const auto& triangles = m_Mesh->Triangles();
    glm::vec3 best = position;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // Corners are moved to world space before measuring, because distances taken in local
        // space would be wrong under scale.
        glm::vec3 candidate =
            ClosestPointOnTriangle(position, entity()->TransformPoint(vertices[triangles[i]]),
                                   entity()->TransformPoint(vertices[triangles[i + 1]]),
                                   entity()->TransformPoint(vertices[triangles[i + 2]]));
        float distance = glm::length(candidate - position);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

// Scans every triangle in the mesh's unscaled local space; on a tie the earlier one wins. The mesh
// must not be null, which CompleteHit checks beforehand.
int32_t MeshCollider::NearestTriangle(const glm::vec3& localPoint) const {
    const auto& vertices = m_Mesh->Vertices();
    const auto& triangles = m_Mesh->Triangles();
    int32_t best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        glm::vec3 candidate = ClosestPointOnTriangle(localPoint, vertices[triangles[i]],
                                                     vertices[triangles[i + 1]], vertices[triangles[i + 2]]);
        float distance = glm::length(candidate - localPoint);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int32_t>(i / 3);
        }
    }
    return best;
}

void MeshCollider::CompleteHit(RaycastHit& hit, int32_t triangleIndex) const {
    if (!m_Mesh || m_Mesh->TriangleCount() == 0) {
        return;
    }
    glm::vec3 local = entity()->InverseTransformPoint(hit.point);
    // An index that names no triangle of the mesh is replaced by a search around the hit point.
    if (triangleIndex < 0 || triangleIndex >= m_Mesh->TriangleCount()) {
        triangleIndex = NearestTriangle(local);
    }
    hit.triangleIndex = triangleIndex;
    const auto& uv = m_Mesh->Uv();
    const auto& vertices = m_Mesh->Vertices();
    const auto& triangles = m_Mesh->Triangles();
    // Each triangle owns three consecutive indices, so triangle 4 uses entries 12, 13 and 14.
    int32_t i0 = triangles[triangleIndex * 3], i1 = triangles[triangleIndex * 3 + 1],
            i2 = triangles[triangleIndex * 3 + 2];
    // Without exactly one coordinate per vertex the hit keeps its triangle index, and its texture
    // coordinate is left as it was.
    if (uv.size() != vertices.size()) {
        return;
    }
    glm::vec3 weights = Barycentric(local, vertices[i0], vertices[i1], vertices[i2]);
    hit.textureCoord = uv[i0] * weights.x + uv[i1] * weights.y + uv[i2] * weights.z;
}

}  // namespace platform
