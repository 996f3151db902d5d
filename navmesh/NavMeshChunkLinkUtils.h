#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/navigation/NavigationTypes.h"

namespace Brightwarp::Navigation {

// The side of a chunk across which a neighbour lies.
enum class ChunkEdge : int32_t { PositiveX = 0, NegativeX = 1, PositiveZ = 2, NegativeZ = 3, Unknown = 4 };

// A plane by its normal and offset: points p with dot(normal, p) + distance = 0 lie on it.
struct DividingPlane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    static DividingPlane Through(const glm::vec3& normal, const glm::vec3& point) {
        return {normal, -glm::dot(normal, point)};
    }
    float GetDistanceToPoint(const glm::vec3& point) const { return glm::dot(normal, point) + distance; }
};

// Points closer than this (squared distance below 1e-10) count as the same point.
bool ApproximatelyEqual(const glm::vec3& a, const glm::vec3& b);

// A pair of anchors to join with a link: one in the chunk that makes the link, one across `fromEdge`.
struct LinkNodeCandidate {
    glm::vec3 worldStart{0.0f};
    glm::vec3 worldEnd{0.0f};
    ChunkEdge fromEdge = ChunkEdge::Unknown;

    friend bool operator==(const LinkNodeCandidate& a, const LinkNodeCandidate& b) {
        return ApproximatelyEqual(a.worldStart, b.worldStart) && ApproximatelyEqual(a.worldEnd, b.worldEnd) &&
               a.fromEdge == b.fromEdge;
    }
    // Exact over the bits of the points, while equality is approximate: sets of candidates compare
    // by equality, never by this hash.
    int32_t Hash() const;
};

// Values kept in the order they were first added, ignoring a value equal to one already present.
template <typename T, typename Equal>
class InsertionOrderedSet {
public:
    bool Add(const T& value) {
        for (const T& item : m_Items) {
            if (Equal()(item, value)) {
                return false;
            }
        }
        m_Items.push_back(value);
        return true;
    }
    const std::vector<T>& Items() const { return m_Items; }
    std::vector<T>& Items() { return m_Items; }
    size_t Count() const { return m_Items.size(); }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

private:
    std::vector<T> m_Items;
};

struct SameCandidate {
    bool operator()(const LinkNodeCandidate& a, const LinkNodeCandidate& b) const { return a == b; }
};
struct SamePoint {
    bool operator()(const glm::vec3& a, const glm::vec3& b) const { return ApproximatelyEqual(a, b); }
};
using LinkCandidateSet = InsertionOrderedSet<LinkNodeCandidate, SameCandidate>;
using AnchorPointSet = InsertionOrderedSet<glm::vec3, SamePoint>;

// The lookups one link pass makes over one triangulation, kept for the whole pass: which vertices
// lie near a box (a grid of cells over the vertices), and the closest boundary-edge point of each
// vertex. Links do not change either, so the builders of one pass share them.
class AnchorSearch {
public:
    AnchorSearch(const platform::NavMeshTriangulation& triangulation, const glm::vec3& cellSize);

    const platform::NavMeshTriangulation& Triangulation() const { return m_Triangulation; }
    // The vertices that may lie inside `a` or `b` (a few more at most), in array order.
    std::vector<int32_t> VerticesNear(const platform::Bounds& a, const platform::Bounds& b) const;
    // The current device's closest boundary-edge point of vertex `index`, asked once.
    const std::optional<glm::vec3>& ClosestEdge(int32_t index);

private:
    glm::ivec3 CellOf(const glm::vec3& point) const;
    static uint64_t Key(const glm::ivec3& cell);

    const platform::NavMeshTriangulation& m_Triangulation;
    glm::vec3 m_CellSize;
    std::unordered_map<uint64_t, std::vector<int32_t>> m_Cells;
    std::vector<std::optional<glm::vec3>> m_Edges;
    std::vector<bool> m_Asked;
};

// Finds the anchor pairs that join the navigation meshes of two neighbouring chunks: points on the
// boundary edges of the mesh near the face between them, one on each side, nearly level.
class NavMeshChunkLinkUtils {
public:
    static ChunkEdge OppositeEdge(ChunkEdge edge);
    // The plane on the face the two boxes share, its normal pointing into the source box.
    static ChunkEdge MakePlane(const platform::Bounds& sourceWorldBounds,
                               const platform::Bounds& adjacentWorldBounds, DividingPlane& dividingPlane);
    // The closest boundary-edge point of the current device's mesh from `vertex`, when `vertex` is
    // inside `containingBounds` and that point lies on the `planeSide` side within `maxDist`.
    static bool TryGetCandidateForChunk(const glm::vec3& vertex, const platform::Bounds& containingBounds,
                                        const DividingPlane& dividingPlane, int32_t planeSide, float maxDist,
                                        glm::vec3& candidate);
    // Adds to `results` the pairs found between the two boxes; false when they are not side by side.
    static bool IdentifyAnchors(const platform::NavMeshTriangulation& triangulation,
                                const platform::Bounds& sourceWorldBounds,
                                const platform::Bounds& adjacentWorldBounds, float maxDist,
                                float maxVerticalOffset, LinkCandidateSet& results);
    // The same, with the lookups of a link pass.
    static bool IdentifyAnchors(AnchorSearch& search, const platform::Bounds& sourceWorldBounds,
                                const platform::Bounds& adjacentWorldBounds, float maxDist,
                                float maxVerticalOffset, LinkCandidateSet& results);
};

}  // namespace Brightwarp::Navigation
