#include "navmesh/NavMeshChunkLinkUtils.h"

#include <bit>
#include <cmath>

#include "platform/navigation/NavigationSystem.h"

namespace Brightwarp::Navigation {
namespace {

uint32_t HashOf(float value) {
    return std::bit_cast<uint32_t>(value);
}

// The usual hash of a 3-vector: x ^ (y << 2) ^ (z >> 2) over the bits of the components.
uint32_t HashOf(const glm::vec3& v) {
    const int32_t z = std::bit_cast<int32_t>(HashOf(v.z));
    return HashOf(v.x) ^ (HashOf(v.y) << 2) ^ static_cast<uint32_t>(z >> 2);
}

}  // namespace

bool ApproximatelyEqual(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

int32_t LinkNodeCandidate::Hash() const {
    const uint32_t hash =
        HashOf(worldStart) * 51u + HashOf(worldEnd) * 37u + static_cast<uint32_t>(fromEdge) * 23u;
    return static_cast<int32_t>(hash);
}

ChunkEdge NavMeshChunkLinkUtils::OppositeEdge(ChunkEdge edge) {
    switch (edge) {
        case ChunkEdge::PositiveX:
            return ChunkEdge::NegativeX;
        case ChunkEdge::NegativeX:
            return ChunkEdge::PositiveX;
        case ChunkEdge::PositiveZ:
            return ChunkEdge::NegativeZ;
        case ChunkEdge::NegativeZ:
            return ChunkEdge::PositiveZ;
        default:
            return ChunkEdge::Unknown;
    }
}

ChunkEdge NavMeshChunkLinkUtils::MakePlane(const platform::Bounds& sourceWorldBounds,
                                           const platform::Bounds& adjacentWorldBounds,
                                           DividingPlane& dividingPlane) {
    const glm::vec3 d = sourceWorldBounds.center - adjacentWorldBounds.center;
    const glm::vec3& c = sourceWorldBounds.center;
    const glm::vec3& e = sourceWorldBounds.extents;
    if (std::abs(d.x) > std::abs(d.z)) {
        if (d.x < 0.0f) {
            dividingPlane = DividingPlane::Through({-1, 0, 0}, c + glm::vec3(e.x, 0, 0));
            return ChunkEdge::PositiveX;
        }
        if (d.x > 0.0f) {
            dividingPlane = DividingPlane::Through({1, 0, 0}, c - glm::vec3(e.x, 0, 0));
            return ChunkEdge::NegativeX;
        }
        return ChunkEdge::Unknown;
    }
    if (d.z < 0.0f) {
        dividingPlane = DividingPlane::Through({0, 0, -1}, c + glm::vec3(0, 0, e.z));
        return ChunkEdge::PositiveZ;
    }
    if (d.z > 0.0f) {
        dividingPlane = DividingPlane::Through({0, 0, 1}, c - glm::vec3(0, 0, e.z));
        return ChunkEdge::NegativeZ;
    }
    return ChunkEdge::Unknown;
}

bool NavMeshChunkLinkUtils::TryGetCandidateForChunk(const glm::vec3& vertex,
                                                    const platform::Bounds& containingBounds,
                                                    const DividingPlane& dividingPlane, int32_t planeSide,
                                                    float maxDist, glm::vec3& candidate) {
    candidate = glm::vec3(0.0f);
    if (!containingBounds.Contains(vertex)) {
        return false;
    }
    platform::NavMeshHit edge;
    if (!platform::NavigationSystem::Current().FindClosestEdge(vertex, edge, platform::kNavAllAreas)) {
        return false;
    }
    const float side = static_cast<float>(planeSide) * dividingPlane.GetDistanceToPoint(edge.position);
    if (side < 0.0f || side > maxDist) {
        return false;
    }
    candidate = edge.position;
    return true;
}

bool NavMeshChunkLinkUtils::IdentifyAnchors(const platform::NavMeshTriangulation& triangulation,
                                            const platform::Bounds& sourceWorldBounds,
                                            const platform::Bounds& adjacentWorldBounds, float maxDist,
                                            float maxVerticalOffset, LinkCandidateSet& results) {
    DividingPlane plane;
    const ChunkEdge edge = MakePlane(sourceWorldBounds, adjacentWorldBounds, plane);
    if (edge == ChunkEdge::Unknown) {
        return false;
    }
    AnchorPointSet sourcePoints;
    AnchorPointSet adjacentPoints;
    for (const glm::vec3& vertex : triangulation.vertices) {
        glm::vec3 found;
        if (TryGetCandidateForChunk(vertex, sourceWorldBounds, plane, +1, maxDist, found)) {
            sourcePoints.Add(found);
        } else if (TryGetCandidateForChunk(vertex, adjacentWorldBounds, plane, -1, maxDist, found)) {
            adjacentPoints.Add(found);
        }
    }
    // Each adjacent point joins the first source point it suits, not the nearest one.
    std::vector<glm::vec3>& unused = adjacentPoints.Items();
    for (const glm::vec3& start : sourcePoints) {
        for (auto it = unused.begin(); it != unused.end(); ++it) {
            if (std::abs(start.y - it->y) < maxVerticalOffset && glm::distance(start, *it) < maxDist) {
                results.Add({start, *it, edge});
                unused.erase(it);
                break;
            }
        }
    }
    return true;
}

}  // namespace Brightwarp::Navigation
