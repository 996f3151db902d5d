/*
 * Finds pairs of points where a link can join the meshes of two neighbouring chunks. MakePlane
 * picks the face between the boxes, AnchorSearch supplies the vertices near them with their
 * closest boundary-edge points, and IdentifyAnchors sorts those points by side before PairAnchors
 * matches them. Edge lookups go to the current navigation system, so the triangulation has to come
 * from that same system. One AnchorSearch can serve many chunk pairs while the mesh stays as it
 * is. Vertex order is kept throughout, because the pairing depends on it.
 */
#include "navmesh/NavMeshChunkLinkUtils.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/navigation/NavigationSystem.h"

namespace Brightwarp::Navigation {
namespace {

// Works on the bits, so 0.0 and -0.0 hash differently although they compare equal.
uint32_t HashOf(float value) {
    return std::bit_cast<uint32_t>(value);
}

// The usual hash of a 3-vector: x ^ (y << 2) ^ (z >> 2) over the bits of the components.
uint32_t HashOf(const glm::vec3& v) {
    // Signed, so the shift below copies the sign bit: -1.0 (0xBF800000) becomes 0xEFE00000, where
    // an unsigned shift would give 0x2FE00000.
    const int32_t z = std::bit_cast<int32_t>(HashOf(v.z));
    return HashOf(v.x) ^ (HashOf(v.y) << 2) ^ static_cast<uint32_t>(z >> 2);
}

// Points this near the face lie on it, whichever side rounding puts them.
constexpr float kOnFace = 1e-4f;

// A boundary-edge point found from a vertex in `containingBounds` counts when it lies on the
// `planeSide` side of the plane (or on the plane), no farther than `maxDist`.
bool InBand(const glm::vec3& edge, const DividingPlane& plane, int32_t planeSide, float maxDist) {
    // Multiplying by +1 or -1 makes the wanted side positive. For the face x = 3 with normal -x, a
    // point at x = 2.9 has distance 0.1: in the band for +1 and a limit of 0.25, out of it for -1.
    const float side = static_cast<float>(planeSide) * plane.GetDistanceToPoint(edge);
    return side >= -kOnFace && side <= maxDist;
}

// Pairs each source point with the first adjacent point, in order, that is near and level enough;
// each adjacent point is used once.
void PairAnchors(const AnchorPointSet& sourcePoints, AnchorPointSet& adjacentPoints, ChunkEdge edge,
                 float maxDist, float maxVerticalOffset, LinkCandidateSet& results) {
    // A reference to the caller's set: matched points are erased from it.
    std::vector<glm::vec3>& unused = adjacentPoints.Items();
    // Order decides, not distance: an earlier source point may take an adjacent point that lies
    // nearer to a later one.
    for (const glm::vec3& start : sourcePoints) {
        for (auto it = unused.begin(); it != unused.end(); ++it) {
            // Both limits are strict, and the distance includes the height. Two points that each
            // lie 0.13 from the face pass a band of 0.25 but are 0.26 apart, so they make no pair.
            if (std::abs(start.y - it->y) < maxVerticalOffset && glm::distance(start, *it) < maxDist) {
                results.Add({start, *it, edge});
                // Erasing invalidates `it`, so the pair is added before and the loop left right
                // after.
                unused.erase(it);
                break;
            }
        }
    }
}

}  // namespace

// Keeps a reference to the triangulation, which must outlive the search. The smallest cell side of
// 1e-3 prevents a division by zero for flat boxes.
AnchorSearch::AnchorSearch(const platform::NavMeshTriangulation& triangulation, const glm::vec3& cellSize)
    : m_Triangulation(triangulation),
      m_CellSize(glm::max(cellSize, glm::vec3(1e-3f))),
      m_Edges(triangulation.vertices.size()),
      m_Asked(triangulation.vertices.size(), false) {
    for (size_t i = 0; i < triangulation.vertices.size(); ++i) {
        m_Cells[Key(CellOf(triangulation.vertices[i]))].push_back(static_cast<int32_t>(i));
    }
}

glm::ivec3 AnchorSearch::CellOf(const glm::vec3& point) const {
    // Clamped so that far or non-finite points still give a cell (the keys keep 21 bits an axis).
    const glm::vec3 cell = glm::clamp(glm::floor(point / m_CellSize), glm::vec3(-1e6f), glm::vec3(1e6f));
    // NaN differs from itself, so a point with a NaN component goes to cell 0; converting NaN to
    // an integer would be undefined.
    return glm::ivec3(glm::all(glm::equal(cell, cell)) ? cell : glm::vec3(0.0f));
}

uint64_t AnchorSearch::Key(const glm::ivec3& cell) {
    const auto bits = [](int32_t v) { return static_cast<uint64_t>(static_cast<uint32_t>(v) & 0x1fffffu); };
    return bits(cell.x) | (bits(cell.y) << 21) | (bits(cell.z) << 42);
}

std::vector<int32_t> AnchorSearch::VerticesNear(const platform::Bounds& a, const platform::Bounds& b) const {
    std::vector<int32_t> found;
    // Cells a little wider than the boxes, so points on their faces are never missed by rounding.
    const glm::vec3 margin = m_CellSize * 1e-3f;
    // One block of cells encloses both boxes. With side 3 and boxes 0 to 3 and 3 to 6 on x, the
    // margin of 0.003 gives cells -1 to 2. Callers still test each vertex against the boxes.
    const glm::ivec3 low = CellOf(glm::min(a.Min(), b.Min()) - margin);
    const glm::ivec3 high = CellOf(glm::max(a.Max(), b.Max()) + margin);
    for (int32_t x = low.x; x <= high.x; ++x) {
        for (int32_t y = low.y; y <= high.y; ++y) {
            for (int32_t z = low.z; z <= high.z; ++z) {
                auto cell = m_Cells.find(Key({x, y, z}));
                if (cell != m_Cells.end()) {
                    found.insert(found.end(), cell->second.begin(), cell->second.end());
                }
            }
        }
    }
    // The cells were visited by position; sorting restores array order, so pairs come out as from
    // a scan over all vertices. Each vertex sits in one cell, so none appears twice.
    std::sort(found.begin(), found.end());
    return found;
}

// The returned reference stays valid as long as the search, since m_Edges is never resized after
// construction.
const std::optional<glm::vec3>& AnchorSearch::ClosestEdge(int32_t index) {
    const auto i = static_cast<size_t>(index);
    // A separate flag, because an empty entry may also mean that the lookup was made and found
    // nothing.
    if (!m_Asked[i]) {
        m_Asked[i] = true;
        platform::NavMeshHit edge;
        if (platform::NavigationSystem::Current().FindClosestEdge(m_Triangulation.vertices[i], edge,
                                                                  platform::kNavAllAreas)) {
            m_Edges[i] = edge.position;
        }
    }
    return m_Edges[i];
}

bool ApproximatelyEqual(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    // Not transitive: of three points in a row 8e-6 apart, the outer two differ. Which points a
    // set keeps can thus depend on the order of adding.
    return glm::dot(d, d) < 1e-10f;
}

int32_t LinkNodeCandidate::Hash() const {
    // Unsigned arithmetic, so overflow wraps instead of being undefined.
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
    // Source minus adjacent, so a neighbour toward +X gives a negative x. Centres at 1.5 and 4.5
    // give -3 and the plane x = 3, with the source centre at distance 1.5. Height plays no part,
    // and equal x and z offsets go to the Z branch.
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
    // The centres share x and z, as for stacked boxes; `dividingPlane` keeps what the caller had
    // in it.
    return ChunkEdge::Unknown;
}

bool NavMeshChunkLinkUtils::TryGetCandidateForChunk(const glm::vec3& vertex,
                                                    const platform::Bounds& containingBounds,
                                                    const DividingPlane& dividingPlane, int32_t planeSide,
                                                    float maxDist, glm::vec3& candidate) {
    // Cleared first, so a failed call leaves zero and no earlier point.
    candidate = glm::vec3(0.0f);
    if (!containingBounds.Contains(vertex)) {
        return false;
    }
    platform::NavMeshHit edge;
    if (!platform::NavigationSystem::Current().FindClosestEdge(vertex, edge, platform::kNavAllAreas) ||
        !InBand(edge.position, dividingPlane, planeSide, maxDist)) {
        return false;
    }
    candidate = edge.position;
    return true;
}

bool NavMeshChunkLinkUtils::IdentifyAnchors(const platform::NavMeshTriangulation& triangulation,
                                            const platform::Bounds& sourceWorldBounds,
                                            const platform::Bounds& adjacentWorldBounds, float maxDist,
                                            float maxVerticalOffset, LinkCandidateSet& results) {
    // Cells the size of the source box keep the number visited for two neighbours small.
    AnchorSearch search(triangulation, sourceWorldBounds.Size());
    return IdentifyAnchors(search, sourceWorldBounds, adjacentWorldBounds, maxDist, maxVerticalOffset,
                           results);
}

bool NavMeshChunkLinkUtils::IdentifyAnchors(AnchorSearch& search, const platform::Bounds& sourceWorldBounds,
                                            const platform::Bounds& adjacentWorldBounds, float maxDist,
                                            float maxVerticalOffset, LinkCandidateSet& results) {
    DividingPlane plane;
    const ChunkEdge edge = MakePlane(sourceWorldBounds, adjacentWorldBounds, plane);
    if (edge == ChunkEdge::Unknown) {
        return false;
    }
    // As the plain search, over the vertices near the two boxes and with each edge point asked once.
    AnchorPointSet sourcePoints;
    AnchorPointSet adjacentPoints;
    const std::vector<glm::vec3>& vertices = search.Triangulation().vertices;
    for (int32_t index : search.VerticesNear(sourceWorldBounds, adjacentWorldBounds)) {
        const glm::vec3& vertex = vertices[static_cast<size_t>(index)];
        const bool inSource = sourceWorldBounds.Contains(vertex);
        // The box test comes first to spare an edge lookup for vertices of neither chunk.
        if (!inSource && !adjacentWorldBounds.Contains(vertex)) {
            continue;
        }
        const std::optional<glm::vec3>& found = search.ClosestEdge(index);
        if (!found) {
            continue;
        }
        // Where the two meshes meet on the face, the triangulation welds their vertices into one,
        // which then stands for both sides.
        if (inSource && InBand(*found, plane, +1, maxDist)) {
            sourcePoints.Add(*found);
        }
        // No `else`: a vertex at x = 3 lies in both boxes, and its edge point, if within 1e-4 of
        // the face, enters both sets. The point can then pair with itself, giving a candidate of
        // length zero.
        if (adjacentWorldBounds.Contains(vertex) && InBand(*found, plane, -1, maxDist)) {
            adjacentPoints.Add(*found);
        }
    }
    PairAnchors(sourcePoints, adjacentPoints, edge, maxDist, maxVerticalOffset, results);
    // True says that the boxes are side by side, even when no pair was found.
    return true;
}

}  // namespace Brightwarp::Navigation
