#include "platform/navigation/NavGraph.h"

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace platform {
namespace {

// The heuristic's scale, as Detour's own search uses it, so both find the same corridors.
constexpr float kHeuristicScale = 0.999f;
constexpr uint8_t kNodeOpen = 1;
constexpr uint8_t kNodeClosed = 2;
// Arrivals through a link get their own node state; Detour uses 0 to 7 for tile sides.
constexpr uint32_t kLinkState = 8;
constexpr size_t kMaxNodes = 65536;
// A bend this near the end of a seam's stretch is a bend at that end.
constexpr float kAtSeamEnd = 0.04f;
// How far outside a polygon's outline a link's segment may run and still count as over it.
constexpr float kOnOutline = 0.005f;
// A corner this near a line between the cells of a joined grid lies on their face.
constexpr float kOnCellFace = 2e-3f;

float Distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(a - b);
}

// Lets every polygon through; areas are filtered by the callers, against the area mask.
const dtQueryFilter& PassAll() {
    static const dtQueryFilter filter = [] {
        dtQueryFilter f;
        f.setIncludeFlags(0xffff);
        f.setExcludeFlags(0);
        return f;
    }();
    return filter;
}

// Where to cross a segment (from `low` to `high`, as a fraction of it) on the way from `from` to
// `to`, when the far side lies `offset` beyond it: the point of the shortest way, found by turning
// both points about the segment's line into one plane.
float BestCrossing(const glm::vec3& from, const glm::vec3& low, const glm::vec3& high,
                   const glm::vec3& offset, const glm::vec3& to) {
    const glm::vec3 along = high - low;
    const float length = glm::length(along);
    if (length < 1e-6f) {
        return 0.0f;
    }
    const glm::vec3 unit = along / length;
    const glm::vec3 target = to - offset;
    const float fromAt = glm::dot(from - low, unit);
    const float toAt = glm::dot(target - low, unit);
    const float fromAway = glm::length(from - low - unit * fromAt);
    const float toAway = glm::length(target - low - unit * toAt);
    const float at =
        fromAway + toAway > 1e-6f ? fromAt + (toAt - fromAt) * fromAway / (fromAway + toAway) : fromAt;
    return std::clamp(at / length, 0.0f, 1.0f);
}

// BestCrossing for a portal between two polygons, across the ground: the fraction of the edge from
// `low` to `high` where the straight line from `from` to `to`, one of them turned about the edge's
// line to its other side, meets it. Square roots are left out (distances from the line are
// compared as cross products), as the search asks this of every polygon it reaches.
float PortalCrossing(const glm::vec3& from, const glm::vec3& low, const glm::vec3& high,
                     const glm::vec3& to) {
    const glm::vec2 along(high.x - low.x, high.z - low.z);
    const float lengthSqr = glm::dot(along, along);
    if (lengthSqr < 1e-12f) {
        return 0.0f;
    }
    const glm::vec2 f(from.x - low.x, from.z - low.z);
    const glm::vec2 t(to.x - low.x, to.z - low.z);
    const float fromAway = std::abs(along.x * f.y - along.y * f.x);
    const float toAway = std::abs(along.x * t.y - along.y * t.x);
    const float fromAt = glm::dot(f, along);
    const float toAt = glm::dot(t, along);
    // The crossing lies fromAway / (fromAway + toAway) of the way from the one point's foot on the
    // line to the other's; one division gives it as a fraction of the edge.
    const float away = fromAway + toAway;
    const float at = away > 1e-12f ? (fromAt * away + (toAt - fromAt) * fromAway) / (away * lengthSqr)
                                   : fromAt / lengthSqr;
    return std::clamp(at, 0.0f, 1.0f);
}

// Detour's signed area of the triangle a, b, c across the ground, which string pulling turns on.
float TriArea2D(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return dtTriArea2D(&a.x, &b.x, &c.x);
}

bool SamePoint(const glm::vec3& a, const glm::vec3& b) {
    return dtVequal(&a.x, &b.x);
}

// Where the line from a to b meets the line from p to q across the ground, as a fraction of p to q
// (clamped to it); the middle when they run side by side.
float CrossingFraction(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p, const glm::vec3& q) {
    const glm::vec2 d(b.x - a.x, b.z - a.z);
    const glm::vec2 e(q.x - p.x, q.z - p.z);
    const float denominator = d.x * e.y - d.y * e.x;
    if (std::abs(denominator) < 1e-9f) {
        return 0.5f;
    }
    const glm::vec2 w(p.x - a.x, p.z - a.z);
    return std::clamp((d.y * w.x - d.x * w.y) / denominator, 0.0f, 1.0f);
}

size_t AreaOf(const NavMeshContent& content, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    content.Mesh()->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    return poly->getArea();
}

}  // namespace

glm::vec3 NavGraph::AgentExtents(const NavAgentSettings& settings) {
    return {2.0f * settings.agentRadius, settings.agentHeight, 2.0f * settings.agentRadius};
}

void NavGraph::Reset(std::vector<std::shared_ptr<const NavMeshContent>> meshes,
                     std::vector<NavAttachedLink> links) {
    m_Meshes = std::move(meshes);
    m_Links = std::move(links);
    if (m_Meshes != m_IndexedMeshes) {
        IndexPolygons();
    }
    // Where pieces of one grid meet, Detour's own portals join their polygons; a seam between them
    // would only be a second way over the same face (or a sliver of one at a corner of polygons).
    std::erase_if(m_Links, [this](const NavAttachedLink& link) {
        return link.seam && link.start.mesh == link.end.mesh &&
               m_Meshes[static_cast<size_t>(link.start.mesh)]->IsJoined();
    });
    // A joined grid's polygons are as large as its cells, and a portal's midpoint can lie metres off
    // the way; its search steps to the portal's point on the way to the goal as well.
    m_SteerThroughPortals =
        m_Meshes.size() > 1 || !m_Links.empty() ||
        std::any_of(m_Meshes.begin(), m_Meshes.end(), [](const auto& mesh) { return mesh->IsJoined(); });
    m_LinksFrom.clear();
    std::fill(m_PolyHasLinks.begin(), m_PolyHasLinks.end(), 0);
    auto leaves = [this](const NavPolyRef& poly, int32_t link, bool forward) {
        m_LinksFrom[poly.Key()].push_back({link, forward});
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        if (PolygonOf(poly, &tile, &polygon)) {
            m_PolyHasLinks[Place(poly).dense] = 1;
        }
    };
    for (size_t i = 0; i < m_Links.size(); ++i) {
        const NavAttachedLink& link = m_Links[i];
        leaves(link.start, static_cast<int32_t>(i), true);
        if (link.bidirectional) {
            leaves(link.end, static_cast<int32_t>(i), false);
        }
    }
}

void NavGraph::IndexPolygons() {
    m_IndexedMeshes = m_Meshes;
    m_FirstTileOfMesh.clear();
    m_Tiles.clear();
    m_PolyGroundBoxes.clear();
    m_MeshBoxes.clear();
    for (const auto& content : m_Meshes) {
        m_FirstTileOfMesh.push_back(m_Tiles.size());
        const dtNavMesh* mesh = content->Mesh();
        const int tiles = mesh ? mesh->getMaxTiles() : 0;
        std::pair<glm::vec3, glm::vec3> box{glm::vec3(FLT_MAX), glm::vec3(-FLT_MAX)};
        for (int t = 0; t < tiles; ++t) {
            const dtMeshTile* tile = mesh->getTile(t);
            if (tile && tile->header) {
                box.first = glm::min(box.first, glm::vec3(tile->header->bmin[0], tile->header->bmin[1],
                                                          tile->header->bmin[2]));
                box.second = glm::max(box.second, glm::vec3(tile->header->bmax[0], tile->header->bmax[1],
                                                            tile->header->bmax[2]));
            }
            m_Tiles.push_back({tile, static_cast<uint32_t>(m_PolyGroundBoxes.size())});
            const int polys = tile && tile->header ? tile->header->polyCount : 0;
            for (int p = 0; p < polys; ++p) {
                const dtPoly& poly = tile->polys[p];
                glm::vec2 low(FLT_MAX);
                glm::vec2 high(-FLT_MAX);
                for (int v = 0; v < poly.vertCount; ++v) {
                    const float* vertex = &tile->verts[poly.verts[v] * 3];
                    low = glm::min(low, glm::vec2(vertex[0], vertex[2]));
                    high = glm::max(high, glm::vec2(vertex[0], vertex[2]));
                }
                m_PolyGroundBoxes.emplace_back(low.x, low.y, high.x, high.y);
            }
        }
        m_MeshBoxes.push_back(box);
    }
    m_PolyHasLinks.assign(m_PolyGroundBoxes.size(), 0);
    m_PolyNodes.assign(m_PolyGroundBoxes.size(), PolyNodes{});
    m_Search = 0;
}

NavGraph::PolyPlace NavGraph::Place(const NavPolyRef& ref) const {
    const dtNavMesh& mesh = *m_Meshes[static_cast<size_t>(ref.mesh)]->Mesh();
    const unsigned int poly = mesh.decodePolyIdPoly(ref.ref);
    const TilePlace& place =
        m_Tiles[m_FirstTileOfMesh[static_cast<size_t>(ref.mesh)] + mesh.decodePolyIdTile(ref.ref)];
    return {place.tile, &place.tile->polys[poly], place.firstPoly + poly};
}

bool NavGraph::PolygonOf(const NavPolyRef& ref, const dtMeshTile** tile, const dtPoly** poly) const {
    if (ref.mesh < 0 || static_cast<size_t>(ref.mesh) >= m_Meshes.size()) {
        return false;
    }
    const dtNavMesh* mesh = m_Meshes[static_cast<size_t>(ref.mesh)]->Mesh();
    return mesh && dtStatusSucceed(mesh->getTileAndPolyByRef(ref.ref, tile, poly));
}

glm::vec3 NavGraph::ClosestPointOnPolygon(const NavPolyRef& ref, const glm::vec3& point) const {
    glm::vec3 closest = point;
    if (ref.mesh >= 0 && static_cast<size_t>(ref.mesh) < m_Meshes.size()) {
        if (const dtNavMeshQuery* query = m_Meshes[static_cast<size_t>(ref.mesh)]->Query()) {
            query->closestPointOnPoly(ref.ref, &point.x, &closest.x, nullptr);
        }
    }
    return closest;
}

glm::vec3 NavGraph::PolygonNormal(const NavPolyRef& ref) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (!PolygonOf(ref, &tile, &poly) || poly->vertCount < 3) {
        return {0.0f, 1.0f, 0.0f};
    }
    glm::vec3 normal(0.0f);
    const float* v0 = &tile->verts[poly->verts[0] * 3];
    for (int i = 1; i + 1 < poly->vertCount; ++i) {
        const float* v1 = &tile->verts[poly->verts[i] * 3];
        const float* v2 = &tile->verts[poly->verts[i + 1] * 3];
        const glm::vec3 a(v1[0] - v0[0], v1[1] - v0[1], v1[2] - v0[2]);
        const glm::vec3 b(v2[0] - v0[0], v2[1] - v0[1], v2[2] - v0[2]);
        normal += glm::cross(a, b);
    }
    if (normal.y < 0.0f) {
        normal = -normal;
    }
    const float length = glm::length(normal);
    return length > 0.0f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

template <typename Visit>
void NavGraph::VisitPolygons(const NavMeshContent& content, const glm::vec3& point,
                             const glm::vec3& halfExtents, Visit&& visit) {
    // The visitor holds the callable by reference: nothing is allocated per query.
    struct Visitor : dtPolyQuery {
        explicit Visitor(Visit& v) : visit(v) {}
        Visit& visit;
        void process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) override {
            for (int i = 0; i < count; ++i) {
                visit(tile, polys[i], refs[i]);
            }
        }
    } visitor(visit);
    if (content.Query()) {
        content.Query()->queryPolygons(&point.x, &halfExtents.x, &PassAll(), &visitor);
    }
}

bool NavGraph::NearMesh(size_t mesh, const glm::vec3& point, const glm::vec3& extents) const {
    const auto& [low, high] = m_MeshBoxes[mesh];
    return glm::all(glm::lessThanEqual(point - extents, high)) &&
           glm::all(glm::greaterThanEqual(point + extents, low));
}

std::optional<NavMappedPoint> NavGraph::Nearest(const glm::vec3& point, int32_t areaMask,
                                                const std::optional<glm::vec3>& halfExtents) const {
    std::optional<NavMappedPoint> best;
    float bestDistance = FLT_MAX;
    for (size_t m = 0; m < m_Meshes.size(); ++m) {
        const NavMeshContent& content = *m_Meshes[m];
        const glm::vec3 extents = halfExtents ? *halfExtents : AgentExtents(content.Settings());
        if (!NearMesh(m, point, extents)) {
            continue;
        }
        VisitPolygons(
            content, point, extents, [&](const dtMeshTile* tile, const dtPoly* poly, dtPolyRef ref) {
                if (poly->getType() != DT_POLYTYPE_GROUND || !AreaInMask(poly->getArea(), areaMask)) {
                    return;
                }
                glm::vec3 closest;
                bool overPoly = false;
                content.Query()->closestPointOnPoly(ref, &point.x, &closest.x, &overPoly);
                const glm::vec3 diff = point - closest;
                float d;
                if (overPoly) {
                    d = std::abs(diff.y) - tile->header->walkableClimb;
                    d = d > 0.0f ? d * d : 0.0f;
                } else {
                    d = glm::dot(diff, diff);
                }
                if (d < bestDistance) {
                    bestDistance = d;
                    best = NavMappedPoint{{static_cast<int32_t>(m), ref}, closest};
                }
            });
    }
    return best;
}

std::vector<NavGraph::Span> NavGraph::SpansAlong(const glm::vec3& center, const glm::vec3& across,
                                                 float halfLength, float climb) const {
    std::vector<Span> spans;
    const glm::vec3 reach(std::abs(across.x) * halfLength + 1e-3f, climb,
                          std::abs(across.z) * halfLength + 1e-3f);
    for (size_t m = 0; m < m_Meshes.size(); ++m) {
        const NavMeshContent& content = *m_Meshes[m];
        if (!NearMesh(m, center, reach)) {
            continue;
        }
        VisitPolygons(content, center, reach, [&](const dtMeshTile* tile, const dtPoly* poly, dtPolyRef ref) {
            if (poly->getType() != DT_POLYTYPE_GROUND || poly->vertCount < 3) {
                return;
            }
            // Clip the segment to the convex outline across the ground, edge by edge.
            glm::vec2 middle(0.0f);
            for (int v = 0; v < poly->vertCount; ++v) {
                const float* vertex = &tile->verts[poly->verts[v] * 3];
                middle += glm::vec2(vertex[0], vertex[2]);
            }
            middle /= static_cast<float>(poly->vertCount);
            const glm::vec2 origin(center.x, center.z);
            const glm::vec2 direction(across.x, across.z);
            float low = -halfLength;
            float high = halfLength;
            for (int v = 0; v < poly->vertCount && low <= high; ++v) {
                const float* a = &tile->verts[poly->verts[v] * 3];
                const float* b = &tile->verts[poly->verts[(v + 1) % poly->vertCount] * 3];
                const glm::vec2 start(a[0], a[2]);
                glm::vec2 inward(-(b[2] - a[2]), b[0] - a[0]);
                const float edgeLength = glm::length(inward);
                if (edgeLength < 1e-9f) {
                    continue;
                }
                inward /= edgeLength;
                if (glm::dot(inward, middle - start) < 0.0f) {
                    inward = -inward;
                }
                // A segment on the outline (a link placed at a path's end lies on its mesh's edge)
                // counts as over the polygon.
                const float at = glm::dot(inward, origin - start) + kOnOutline;
                const float rate = glm::dot(inward, direction);
                if (std::abs(rate) < 1e-9f) {
                    if (at < 0.0f) {
                        high = low - 1.0f;
                    }
                    continue;
                }
                const float bound = -at / rate;
                if (rate > 0.0f) {
                    low = std::max(low, bound);
                } else {
                    high = std::min(high, bound);
                }
            }
            if (high - low < 1e-4f) {
                return;
            }
            const glm::vec3 probe = center + across * ((low + high) * 0.5f);
            glm::vec3 onPoly = probe;
            content.Query()->closestPointOnPoly(ref, &probe.x, &onPoly.x, nullptr);
            if (std::abs(onPoly.y - center.y) > climb) {
                return;
            }
            spans.push_back({{static_cast<int32_t>(m), ref}, low, high});
        });
    }
    return spans;
}

std::optional<NavMappedPoint> NavGraph::Closest(const glm::vec3& point, float maxDistance,
                                                int32_t areaMask) const {
    std::optional<NavMappedPoint> best;
    float bestDistance = maxDistance * maxDistance;
    const glm::vec3 extents(maxDistance);
    for (size_t m = 0; m < m_Meshes.size(); ++m) {
        const NavMeshContent& content = *m_Meshes[m];
        if (!NearMesh(m, point, extents)) {
            continue;
        }
        VisitPolygons(content, point, extents, [&](const dtMeshTile*, const dtPoly* poly, dtPolyRef ref) {
            if (poly->getType() != DT_POLYTYPE_GROUND || !AreaInMask(poly->getArea(), areaMask)) {
                return;
            }
            glm::vec3 closest;
            content.Query()->closestPointOnPoly(ref, &point.x, &closest.x, nullptr);
            const float d = glm::dot(point - closest, point - closest);
            if (d <= bestDistance) {
                if (!best || d < bestDistance) {
                    best = NavMappedPoint{{static_cast<int32_t>(m), ref}, closest};
                }
                bestDistance = d;
            }
        });
    }
    return best;
}

void NavGraph::LinkPortal(const dtMeshTile* fromTile, const dtPoly* fromPoly, const dtLink& link,
                          glm::vec3& left, glm::vec3& right) {
    const int v0 = fromPoly->verts[link.edge];
    const int v1 = fromPoly->verts[(link.edge + 1) % static_cast<int>(fromPoly->vertCount)];
    dtVcopy(&left.x, &fromTile->verts[v0 * 3]);
    dtVcopy(&right.x, &fromTile->verts[v1 * 3]);
    if (link.side != 0xff && (link.bmin != 0 || link.bmax != 255)) {
        const float s = 1.0f / 255.0f;
        dtVlerp(&left.x, &fromTile->verts[v0 * 3], &fromTile->verts[v1 * 3],
                static_cast<float>(link.bmin) * s);
        dtVlerp(&right.x, &fromTile->verts[v0 * 3], &fromTile->verts[v1 * 3],
                static_cast<float>(link.bmax) * s);
    }
}

bool NavGraph::PortalPoints(const NavPolyRef& from, const dtMeshTile* fromTile, const dtPoly* fromPoly,
                            dtPolyRef to, glm::vec3& left, glm::vec3& right) const {
    (void)from;
    for (unsigned int i = fromPoly->firstLink; i != DT_NULL_LINK; i = fromTile->links[i].next) {
        if (fromTile->links[i].ref == to) {
            LinkPortal(fromTile, fromPoly, fromTile->links[i], left, right);
            return true;
        }
    }
    return false;
}

void NavGraph::ClearNodes() {
    m_Nodes.clear();
    if (++m_Search == 0) {
        // The stamp wrapped: entries of a search long ago could pass for this one's.
        std::fill(m_PolyNodes.begin(), m_PolyNodes.end(), PolyNodes{});
        m_Search = 1;
    }
}

int32_t NavGraph::GetNode(const NavPolyRef& poly, uint32_t dense, uint32_t state) {
    PolyNodes& nodes = m_PolyNodes[dense];
    if (nodes.search != m_Search) {
        nodes = {m_Search, -1};
    }
    for (int32_t n = nodes.head; n >= 0; n = m_Nodes[static_cast<size_t>(n)].nextSamePoly) {
        if (m_Nodes[static_cast<size_t>(n)].state == state) {
            return n;
        }
    }
    if (m_Nodes.size() >= kMaxNodes) {
        return -1;
    }
    const int32_t index = static_cast<int32_t>(m_Nodes.size());
    Node& node = m_Nodes.emplace_back();
    node.poly = poly;
    node.state = state;
    node.dense = dense;
    node.nextSamePoly = nodes.head;
    nodes.head = index;
    return index;
}

// The open list is a binary heap ordered like Detour's, so equal searches pop nodes in the same order.
void NavGraph::HeapBubbleUp(int32_t index, HeapEntry entry) {
    int32_t parent = (index - 1) / 2;
    while (index > 0 && m_Heap[static_cast<size_t>(parent)].total > entry.total) {
        m_Heap[static_cast<size_t>(index)] = m_Heap[static_cast<size_t>(parent)];
        m_Nodes[static_cast<size_t>(m_Heap[static_cast<size_t>(index)].node)].heapIndex = index;
        index = parent;
        parent = (index - 1) / 2;
    }
    m_Heap[static_cast<size_t>(index)] = entry;
    m_Nodes[static_cast<size_t>(entry.node)].heapIndex = index;
}

void NavGraph::HeapTrickleDown(int32_t index, HeapEntry entry) {
    const int32_t size = static_cast<int32_t>(m_Heap.size());
    int32_t child = index * 2 + 1;
    while (child < size) {
        if (child + 1 < size &&
            m_Heap[static_cast<size_t>(child)].total > m_Heap[static_cast<size_t>(child + 1)].total) {
            ++child;
        }
        m_Heap[static_cast<size_t>(index)] = m_Heap[static_cast<size_t>(child)];
        m_Nodes[static_cast<size_t>(m_Heap[static_cast<size_t>(index)].node)].heapIndex = index;
        index = child;
        child = index * 2 + 1;
    }
    HeapBubbleUp(index, entry);
}

void NavGraph::HeapPush(int32_t node) {
    m_Heap.push_back({m_Nodes[static_cast<size_t>(node)].total, node});
    HeapBubbleUp(static_cast<int32_t>(m_Heap.size()) - 1, m_Heap.back());
}

int32_t NavGraph::HeapPop() {
    const int32_t top = m_Heap.front().node;
    const HeapEntry last = m_Heap.back();
    m_Heap.pop_back();
    if (!m_Heap.empty()) {
        HeapTrickleDown(0, last);
    }
    m_Nodes[static_cast<size_t>(top)].heapIndex = -1;
    return top;
}

void NavGraph::FindPath(const NavMappedPoint& start, const std::optional<NavMappedPoint>& goal,
                        const glm::vec3& goalPoint, int32_t areaMask, const AreaCosts& costs,
                        NavMeshPath& path) {
    path.Clear();
    ClearNodes();
    m_Heap.clear();
    m_AreaMask = areaMask;
    m_Costs = costs;
    const glm::vec3 endPos = goal ? goal->point : goalPoint;
    const NavPolyRef endRef = goal ? goal->poly : NavPolyRef{};

    const int32_t startNode = GetNode(start.poly, Place(start.poly).dense, 0);
    {
        Node& node = m_Nodes[static_cast<size_t>(startNode)];
        node.pos = start.point;
        node.heuristic = Distance(start.point, endPos) * kHeuristicScale;
        node.total = node.heuristic;
        node.flags = kNodeOpen;
    }
    HeapPush(startNode);
    int32_t reached = -1;
    bool outOfNodes = false;
    if (goal && start.poly == endRef) {
        m_Heap.clear();
        reached = startNode;
    }

    while (!m_Heap.empty()) {
        const int32_t best = HeapPop();
        Node& popped = m_Nodes[static_cast<size_t>(best)];
        // What the expansion reads of the node, taken field by field (the list may grow under it);
        // a copy of the whole node would reread the bytes just written and stall on them.
        const Expanded current{popped.poly, popped.pos, popped.cost, popped.parent, popped.viaLink};
        popped.flags = static_cast<uint8_t>((popped.flags & ~kNodeOpen) | kNodeClosed);
        if (goal && current.poly == endRef) {
            reached = best;
            break;
        }
        const PolyPlace place = Place(current.poly);
        const dtMeshTile* tile = place.tile;
        const dtPoly* poly = place.poly;
        const float areaCost = costs[static_cast<size_t>(poly->getArea())];
        dtPolyRef parentRef = 0;
        if (current.parent >= 0 && current.viaLink < 0) {
            const Node& parent = m_Nodes[static_cast<size_t>(current.parent)];
            if (parent.poly.mesh == current.poly.mesh) {
                parentRef = parent.poly.ref;
            }
        }

        auto relax = [&](int32_t neighbour, const NavPolyRef& neighbourPoly, const glm::vec3& pos,
                         float stepCost, float toGoal, int32_t viaLink, bool viaForward) {
            Node& next = m_Nodes[static_cast<size_t>(neighbour)];
            float cost;
            float heuristic;
            if (goal && neighbourPoly == endRef) {
                const dtMeshTile* endTile = nullptr;
                const dtPoly* endPoly = nullptr;
                m_Meshes[static_cast<size_t>(neighbourPoly.mesh)]->Mesh()->getTileAndPolyByRefUnsafe(
                    neighbourPoly.ref, &endTile, &endPoly);
                cost = current.cost + stepCost +
                       Distance(pos, endPos) * costs[static_cast<size_t>(endPoly->getArea())];
                heuristic = 0.0f;
            } else {
                cost = current.cost + stepCost;
                heuristic = toGoal;
            }
            const float total = cost + heuristic;
            if ((next.flags & kNodeOpen) && total >= next.total) {
                return;
            }
            if ((next.flags & kNodeClosed) && total >= next.total) {
                return;
            }
            next.pos = pos;
            next.parent = best;
            next.viaLink = viaLink;
            next.viaForward = viaForward;
            next.flags = static_cast<uint8_t>(next.flags & ~kNodeClosed);
            next.cost = cost;
            next.total = total;
            if (next.flags & kNodeOpen) {
                HeapBubbleUp(next.heapIndex, {total, neighbour});
            } else {
                next.flags |= kNodeOpen;
                HeapPush(neighbour);
            }
        };

        for (unsigned int i = poly->firstLink; i != DT_NULL_LINK; i = tile->links[i].next) {
            const dtPolyRef neighbourRef = tile->links[i].ref;
            if (!neighbourRef || neighbourRef == parentRef) {
                continue;
            }
            const NavPolyRef neighbour{current.poly.mesh, neighbourRef};
            const PolyPlace neighbourPlace = Place(neighbour);
            if (neighbourPlace.poly->getType() != DT_POLYTYPE_GROUND ||
                !AreaInMask(neighbourPlace.poly->getArea(), areaMask)) {
                continue;
            }
            const uint32_t crossSide =
                tile->links[i].side != 0xff ? static_cast<uint32_t>(tile->links[i].side >> 1) : 0u;
            const int32_t index = GetNode(neighbour, neighbourPlace.dense, crossSide);
            if (index < 0) {
                outOfNodes = true;
                continue;
            }
            // A node's point is found on its first arrival and kept, as Detour keeps it. Across pieces
            // (and over a joined grid) it is the portal's point on the way to the goal, so that
            // polygons cut small along the pieces' faces are costed by where the way crosses them;
            // otherwise it is Detour's portal midpoint.
            Node& arrival = m_Nodes[static_cast<size_t>(index)];
            if (arrival.flags == 0) {
                glm::vec3 left;
                glm::vec3 right;
                LinkPortal(tile, poly, tile->links[i], left, right);
                arrival.pos = m_SteerThroughPortals
                                  ? left + (right - left) * PortalCrossing(current.pos, left, right, endPos)
                                  : (left + right) * 0.5f;
                arrival.heuristic = Distance(arrival.pos, endPos) * kHeuristicScale;
            }
            const glm::vec3 pos = arrival.pos;
            relax(index, neighbour, pos, Distance(current.pos, pos) * areaCost, arrival.heuristic, -1, true);
        }

        if (!m_PolyHasLinks[place.dense]) {
            continue;
        }
        auto links = m_LinksFrom.find(current.poly.Key());
        if (links == m_LinksFrom.end()) {
            continue;
        }
        for (const LinkEdge& edge : links->second) {
            const NavAttachedLink& link = m_Links[static_cast<size_t>(edge.link)];
            if (!AreaInMask(link.area, areaMask)) {
                continue;
            }
            const NavPolyRef target = edge.forward ? link.end : link.start;
            const dtMeshTile* targetTile = nullptr;
            const dtPoly* targetPoly = nullptr;
            if (!PolygonOf(target, &targetTile, &targetPoly) ||
                !AreaInMask(targetPoly->getArea(), areaMask)) {
                continue;
            }
            // A wide link is crossed where the way to the goal is shortest.
            const glm::vec3& fromLow = edge.forward ? link.startLow : link.endLow;
            const glm::vec3& fromHigh = edge.forward ? link.startHigh : link.endHigh;
            const glm::vec3& toLow = edge.forward ? link.endLow : link.startLow;
            const glm::vec3& toHigh = edge.forward ? link.endHigh : link.startHigh;
            const float at = BestCrossing(current.pos, fromLow, fromHigh, toLow - fromLow, endPos);
            const glm::vec3 from = fromLow + (fromHigh - fromLow) * at;
            const glm::vec3 to = toLow + (toHigh - toLow) * at;
            // One node per polygon for every arrival by a link: the best crossing is kept.
            const int32_t index = GetNode(target, Place(target).dense, kLinkState);
            if (index < 0) {
                outOfNodes = true;
                continue;
            }
            const float linkCost =
                link.costModifier > 0.0f ? link.costModifier : costs[static_cast<size_t>(link.area)];
            const float step = Distance(current.pos, from) * areaCost + Distance(from, to) * linkCost;
            relax(index, target, to, step, Distance(to, endPos) * kHeuristicScale, edge.link, edge.forward);
        }
    }

    glm::vec3 endPoint = endPos;
    int32_t last = reached;
    if (last < 0) {
        last = FindNearestReachedNode(goalPoint, endPoint);
    }
    (void)outOfNodes;
    BuildCorners(last, start.point, endPoint, path);
    path.status = reached >= 0 ? NavPathStatus::PathComplete : NavPathStatus::PathPartial;
}

// Out of reach: the reached polygon whose point is nearest to the goal, the first of equals. A
// polygon's closest point lies inside its outline across the ground, so the distance to the outline's
// box there bounds it from below and most polygons are passed over without the exact query.
int32_t NavGraph::FindNearestReachedNode(const glm::vec3& goalPoint, glm::vec3& nearest) const {
    int32_t last = -1;
    float bestDistance = FLT_MAX;
    for (size_t i = 0; i < m_Nodes.size(); ++i) {
        if (m_Nodes[i].flags == 0 || PolygonDistanceBoundSqr(m_Nodes[i].dense, goalPoint) >= bestDistance) {
            continue;
        }
        const glm::vec3 closest = ClosestPointOnPolygon(m_Nodes[i].poly, goalPoint);
        const float d = glm::dot(closest - goalPoint, closest - goalPoint);
        if (d < bestDistance) {
            bestDistance = d;
            last = static_cast<int32_t>(i);
            nearest = closest;
        }
    }
    return last;
}

float NavGraph::PolygonDistanceBoundSqr(uint32_t dense, const glm::vec3& point) const {
    const glm::vec4& box = m_PolyGroundBoxes[dense];
    const glm::vec2 low(box.x, box.y);
    const glm::vec2 high(box.z, box.w);
    const glm::vec2 across(point.x, point.z);
    const glm::vec2 outside = glm::max(glm::max(low - across, across - high), glm::vec2(0.0f));
    return glm::dot(outside, outside);
}

void NavGraph::BuildCorners(int32_t lastNode, const glm::vec3& startPoint, const glm::vec3& endPoint,
                            NavMeshPath& path) {
    m_Chain.clear();
    // A chain never holds a node twice; the bound keeps a broken one from growing without end.
    for (int32_t n = lastNode; n >= 0 && m_Chain.size() <= m_Nodes.size();
         n = m_Nodes[static_cast<size_t>(n)].parent) {
        m_Chain.push_back(n);
    }
    std::reverse(m_Chain.begin(), m_Chain.end());
    const bool crossesLinks = std::any_of(m_Chain.begin(), m_Chain.end(), [this](int32_t n) {
        return m_Nodes[static_cast<size_t>(n)].viaLink >= 0;
    });
    if (crossesLinks) {
        StraightenAcrossLinks(m_Chain, startPoint, endPoint, path);
    } else {
        StraightenOnOneMesh(m_Chain, startPoint, endPoint, path);
    }
}

void NavGraph::StraightenOnOneMesh(const std::vector<int32_t>& chain, const glm::vec3& startPoint,
                                   const glm::vec3& endPoint, NavMeshPath& path) {
    if (chain.empty()) {
        return;
    }
    m_Run.clear();
    for (int32_t n : chain) {
        m_Run.push_back(m_Nodes[static_cast<size_t>(n)].poly.ref);
    }
    const int maxCorners = static_cast<int>(m_Run.size()) * 2 + 4;
    m_Straight.assign(static_cast<size_t>(maxCorners) * 3, 0.0f);
    m_StraightRefs.assign(static_cast<size_t>(maxCorners), 0);
    int count = 0;
    const NavMeshContent& content =
        *m_Meshes[static_cast<size_t>(m_Nodes[static_cast<size_t>(chain[0])].poly.mesh)];
    if (dtStatusFailed(content.Query()->findStraightPath(
            &startPoint.x, &endPoint.x, m_Run.data(), static_cast<int>(m_Run.size()), m_Straight.data(),
            nullptr, m_StraightRefs.data(), &count, maxCorners, 0)) ||
        count == 0) {
        path.corners.push_back(startPoint);
        path.corners.push_back(endPoint);
        return;
    }
    for (int c = 0; c < count; ++c) {
        path.corners.emplace_back(m_Straight[static_cast<size_t>(c) * 3],
                                  m_Straight[static_cast<size_t>(c) * 3 + 1],
                                  m_Straight[static_cast<size_t>(c) * 3 + 2]);
    }
    if (content.IsJoined()) {
        m_StraightRefs.resize(static_cast<size_t>(count));
        DropBendsAtCellFaces(content, path);
    }
}

bool NavGraph::OnCellFace(const dtNavMesh& mesh, const glm::vec3& point) {
    const dtNavMeshParams& grid = *mesh.getParams();
    const auto onLine = [](float at, float origin, float step) {
        const float cells = (at - origin) / step;
        return std::abs(cells - std::round(cells)) * step < kOnCellFace;
    };
    return onLine(point.x, grid.orig[0], grid.tileWidth) || onLine(point.z, grid.orig[2], grid.tileHeight);
}

void NavGraph::DropBendsAtCellFaces(const NavMeshContent& content, NavMeshPath& path) {
    size_t k = 1;
    while (k + 1 < path.corners.size()) {
        if (!OnCellFace(*content.Mesh(), path.corners[k]) ||
            !ClearWay(content, m_StraightRefs[k - 1], path.corners[k - 1], path.corners[k + 1])) {
            ++k;
            continue;
        }
        path.corners.erase(path.corners.begin() + static_cast<std::ptrdiff_t>(k));
        m_StraightRefs.erase(m_StraightRefs.begin() + static_cast<std::ptrdiff_t>(k));
        // The way from the corner before may now pass the next bend as well.
        k = std::max<size_t>(k - 1, 1);
    }
}

bool NavGraph::ClearWay(const NavMeshContent& content, dtPolyRef from, const glm::vec3& a,
                        const glm::vec3& b) const {
    constexpr int kMostPolys = 64;
    dtPolyRef polys[kMostPolys];
    int count = 0;
    float hit = 0.0f;
    glm::vec3 normal(0.0f);
    const dtStatus status =
        content.Query()->raycast(from, &a.x, &b.x, &PassAll(), &hit, &normal.x, polys, &count, kMostPolys);
    // The next corner usually lies on an obstacle's outline, which the way may touch as it arrives.
    const float length = glm::length(glm::vec2(b.x - a.x, b.z - a.z));
    const bool reaches = hit == FLT_MAX || hit * length >= length - kOnCellFace;
    if (dtStatusFailed(status) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || !reaches || count == 0) {
        return false;
    }
    // The way ends on b's own ground, not on a floor above or below it.
    glm::vec3 arrival(0.0f);
    content.Query()->closestPointOnPoly(polys[count - 1], &b.x, &arrival.x, nullptr);
    if (glm::distance(arrival, b) > content.Settings().agentClimb) {
        return false;
    }
    // Over no area the search was kept out of, and none dearer than the corridor's dearest.
    float dearest = 0.0f;
    for (dtPolyRef ref : m_Run) {
        dearest = std::max(dearest, m_Costs[AreaOf(content, ref)]);
    }
    return std::all_of(polys, polys + count, [&](dtPolyRef ref) {
        const size_t area = AreaOf(content, ref);
        return AreaInMask(static_cast<int32_t>(area), m_AreaMask) && m_Costs[area] <= dearest;
    });
}

void NavGraph::LinkPortals(const NavAttachedLink& link, bool forward, Portal& from, Portal& to) const {
    const glm::vec3 fromLow = forward ? link.startLow : link.endLow;
    const glm::vec3 fromHigh = forward ? link.startHigh : link.endHigh;
    const glm::vec3 toLow = forward ? link.endLow : link.startLow;
    const glm::vec3 toHigh = forward ? link.endHigh : link.startHigh;
    // Polygons are wound one way, so a portal's left lies on the same side of the way through it
    // for every portal: take the side of a point behind the crossing as a polygon's own edge has it.
    const glm::vec3 fromMiddle = (fromLow + fromHigh) * 0.5f;
    glm::vec3 way = (toLow + toHigh) * 0.5f - fromMiddle;
    way.y = 0.0f;
    if (glm::dot(way, way) < 1e-12f) {
        const glm::vec3 along = fromHigh - fromLow;
        way = glm::vec3(along.z, 0.0f, -along.x);
    }
    const glm::vec3 behind = fromMiddle - way * (1.0f / std::max(glm::length(way), 1e-6f));
    const NavPolyRef& origin = forward ? link.start : link.end;
    const PolyPlace place = Place(origin);
    const float* v0 = &place.tile->verts[place.poly->verts[0] * 3];
    const float* v1 = &place.tile->verts[place.poly->verts[1] * 3];
    glm::vec3 inside(0.0f);
    for (int v = 0; v < place.poly->vertCount; ++v) {
        const float* vertex = &place.tile->verts[place.poly->verts[v] * 3];
        inside += glm::vec3(vertex[0], vertex[1], vertex[2]);
    }
    inside /= static_cast<float>(place.poly->vertCount);
    const bool polygonSign =
        TriArea2D(inside, glm::vec3(v0[0], v0[1], v0[2]), glm::vec3(v1[0], v1[1], v1[2])) > 0.0f;
    const bool lowIsLeft = (TriArea2D(behind, fromLow, fromHigh) > 0.0f) == polygonSign;
    from.left = lowIsLeft ? fromLow : fromHigh;
    from.right = lowIsLeft ? fromHigh : fromLow;
    to.left = lowIsLeft ? toLow : toHigh;
    to.right = lowIsLeft ? toHigh : toLow;
}

bool NavGraph::Adjacent(const NavPolyRef& a, const NavPolyRef& b) const {
    if (a == b) {
        return true;
    }
    if (a.mesh != b.mesh) {
        return false;
    }
    const PolyPlace place = Place(a);
    for (unsigned int i = place.poly->firstLink; i != DT_NULL_LINK; i = place.tile->links[i].next) {
        if (place.tile->links[i].ref == b.ref) {
            return true;
        }
    }
    return false;
}

bool NavGraph::Route(const NavPolyRef& a, const NavPolyRef& b, std::vector<NavPolyRef>& via) const {
    via.clear();
    if (a == b) {
        return true;
    }
    if (a.mesh != b.mesh) {
        return false;
    }
    // A breadth-first walk of a few polygons from a; each entry remembers where it came from.
    constexpr size_t kMostSteps = 8;
    struct Visit {
        NavPolyRef poly;
        int32_t from = -1;
        size_t depth = 0;
    };
    std::vector<Visit> visits{{a, -1, 0}};
    for (size_t i = 0; i < visits.size(); ++i) {
        const Visit visit = visits[i];
        if (visit.poly == b) {
            for (int32_t v = visit.from; v > 0; v = visits[static_cast<size_t>(v)].from) {
                via.push_back(visits[static_cast<size_t>(v)].poly);
            }
            std::reverse(via.begin(), via.end());
            return true;
        }
        if (visit.depth == kMostSteps) {
            continue;
        }
        const PolyPlace place = Place(visit.poly);
        for (unsigned int l = place.poly->firstLink; l != DT_NULL_LINK; l = place.tile->links[l].next) {
            const NavPolyRef next{a.mesh, place.tile->links[l].ref};
            if (!next.ref || Place(next).poly->getType() != DT_POLYTYPE_GROUND ||
                std::any_of(visits.begin(), visits.end(),
                            [&next](const Visit& seen) { return seen.poly == next; })) {
                continue;
            }
            visits.push_back({next, static_cast<int32_t>(i), visit.depth + 1});
        }
    }
    return false;
}

void NavGraph::CorridorPortals(const glm::vec3& endPoint) {
    m_Portals.clear();
    m_PortalStep.clear();
    for (size_t i = 1; i < m_Steps.size(); ++i) {
        const Step& previous = m_Steps[i - 1];
        const Step& next = m_Steps[i];
        if (next.viaLink >= 0) {
            Portal from;
            Portal to;
            LinkPortals(m_Links[static_cast<size_t>(next.viaLink)], next.forward, from, to);
            m_Portals.push_back(from);
            m_Portals.push_back(to);
            m_PortalStep.insert(m_PortalStep.end(), {static_cast<int32_t>(i), static_cast<int32_t>(i)});
            continue;
        }
        const PolyPlace place = Place(previous.poly);
        Portal portal;
        if (!PortalPoints(previous.poly, place.tile, place.poly, next.poly.ref, portal.left, portal.right)) {
            portal.left = portal.right =
                ClosestPointOnPolygon(next.poly, ClosestPointOnPolygon(previous.poly, endPoint));
        }
        m_Portals.push_back(portal);
        m_PortalStep.push_back(static_cast<int32_t>(i));
    }
    Portal last;
    last.left = last.right = endPoint;
    m_Portals.push_back(last);
    m_PortalStep.push_back(static_cast<int32_t>(m_Steps.size()));
}

void NavGraph::PullString(const glm::vec3& startPoint, const glm::vec3& endPoint) {
    m_Corners.assign(1, startPoint);
    m_CornerPortal.assign(1, -1);
    auto append = [this](const glm::vec3& point, int32_t portal) {
        if (!SamePoint(m_Corners.back(), point)) {
            m_Corners.push_back(point);
            m_CornerPortal.push_back(portal);
        }
    };
    glm::vec3 apex = startPoint;
    glm::vec3 left = startPoint;
    glm::vec3 right = startPoint;
    int32_t leftIndex = 0;
    int32_t rightIndex = 0;
    const int32_t count = static_cast<int32_t>(m_Portals.size());
    for (int32_t i = 0; i < count; ++i) {
        const glm::vec3& portalLeft = m_Portals[static_cast<size_t>(i)].left;
        const glm::vec3& portalRight = m_Portals[static_cast<size_t>(i)].right;
        if (TriArea2D(apex, right, portalRight) <= 0.0f) {
            if (SamePoint(apex, right) || TriArea2D(apex, left, portalRight) > 0.0f) {
                right = portalRight;
                rightIndex = i;
            } else {
                apex = left;
                append(apex, leftIndex);
                right = left = apex;
                i = rightIndex = leftIndex;
                continue;
            }
        }
        if (TriArea2D(apex, left, portalLeft) >= 0.0f) {
            if (SamePoint(apex, left) || TriArea2D(apex, right, portalLeft) < 0.0f) {
                left = portalLeft;
                leftIndex = i;
            } else {
                apex = right;
                append(apex, rightIndex);
                left = right = apex;
                i = leftIndex = rightIndex;
                continue;
            }
        }
    }
    append(endPoint, count - 1);
}

float NavGraph::StringLength() const {
    float length = 0.0f;
    for (size_t i = 1; i < m_Corners.size(); ++i) {
        length += Distance(m_Corners[i - 1], m_Corners[i]);
    }
    return length;
}

bool NavGraph::SlideAlongSeam(const glm::vec3& startPoint, const glm::vec3& endPoint) {
    const float length = StringLength();
    // The string and corridor as they are, to go back to when a slide is no shorter.
    const std::vector<glm::vec3> corners = m_Corners;
    const std::vector<int32_t> cornerPortal = m_CornerPortal;
    const std::vector<Step> steps = m_Steps;
    for (size_t k = 1; k + 1 < corners.size(); ++k) {
        // The seam crossings next to the corner's portal (a bend at a seam's end may lie on the edge
        // between polygons that meets it there).
        const int32_t portal = cornerPortal[k];
        for (int32_t near = std::max(portal - 2, 0);
             near <= std::min(portal + 2, static_cast<int32_t>(m_PortalStep.size()) - 1); ++near) {
            const size_t stepIndex = static_cast<size_t>(m_PortalStep[static_cast<size_t>(near)]);
            if (stepIndex == 0 || stepIndex >= m_Steps.size() ||
                (near > std::max(portal - 2, 0) &&
                 m_PortalStep[static_cast<size_t>(near - 1)] == static_cast<int32_t>(stepIndex))) {
                continue;
            }
            const Step step = m_Steps[stepIndex];
            if (step.viaLink < 0 || !m_Links[static_cast<size_t>(step.viaLink)].seam) {
                continue;
            }
            // The string bends at an end of this stretch of a seam: look for a stretch beyond it, from the
            // same polygons or their neighbours.
            const NavAttachedLink& link = m_Links[static_cast<size_t>(step.viaLink)];
            const glm::vec3 corner = corners[k];
            const glm::vec3 low = step.forward ? link.startLow : link.endLow;
            const glm::vec3 high = step.forward ? link.startHigh : link.endHigh;
            const bool atLow = glm::distance(corner, low) < glm::distance(corner, high);
            if (std::min(glm::distance(corner, low), glm::distance(corner, high)) > kAtSeamEnd) {
                continue;
            }
            glm::vec3 outward = atLow ? low - high : high - low;
            outward.y = 0.0f;
            const float stretch = glm::length(outward);
            if (stretch < 1e-6f) {
                continue;
            }
            const glm::vec3 beyond = (atLow ? low : high) + outward * (0.02f / stretch);
            const NavPolyRef from = m_Steps[stepIndex - 1].poly;
            const NavPolyRef to = step.poly;
            for (size_t c = 0; c < m_Links.size(); ++c) {
                const NavAttachedLink& other = m_Links[c];
                if (static_cast<int32_t>(c) == step.viaLink || !other.seam ||
                    (!step.forward && !other.bidirectional)) {
                    continue;
                }
                const NavPolyRef& otherFrom = step.forward ? other.start : other.end;
                const NavPolyRef& otherTo = step.forward ? other.end : other.start;
                const glm::vec3 a = step.forward ? other.startLow : other.endLow;
                const glm::vec3 ab = (step.forward ? other.startHigh : other.endHigh) - a;
                const float span = glm::dot(ab, ab);
                if (span < 1e-9f) {
                    continue;
                }
                const float t = glm::dot(beyond - a, ab) / span;
                if (t < 0.0f || t > 1.0f || glm::length(a + ab * t - beyond) > 0.02f) {
                    continue;
                }
                std::vector<NavPolyRef> before;
                std::vector<NavPolyRef> after;
                if (!Route(from, otherFrom, before) || !Route(otherTo, to, after)) {
                    continue;
                }
                ReplaceCrossing(stepIndex, before, otherFrom, otherTo, after, static_cast<int32_t>(c),
                                step.forward);
                CorridorPortals(endPoint);
                PullString(startPoint, endPoint);
                if (StringLength() < length - 1e-4f) {
                    return true;
                }
                m_Steps = steps;
                CorridorPortals(endPoint);
            }
        }
    }
    CorridorPortals(endPoint);
    m_Corners = corners;
    m_CornerPortal = cornerPortal;
    return false;
}

void NavGraph::ReplaceCrossing(size_t stepIndex, const std::vector<NavPolyRef>& before,
                               const NavPolyRef& from, const NavPolyRef& to,
                               const std::vector<NavPolyRef>& after, int32_t link, bool forward) {
    // Before the crossing: from the latest polygon of the run that touches the new start polygon.
    constexpr size_t kReach = 8;
    size_t first = stepIndex;  // the steps from here up to the crossing are replaced
    for (size_t back = stepIndex; back-- > 0 && stepIndex - back <= kReach;) {
        if (Adjacent(m_Steps[back].poly, from)) {
            first = back + 1;
            break;
        }
        if (m_Steps[back].viaLink >= 0) {
            break;
        }
    }
    // After it: on to the earliest polygon of the run beyond that touches the new end polygon.
    size_t last = stepIndex;  // the steps up to here are replaced
    bool joined = false;
    for (size_t ahead = stepIndex + 1; ahead < m_Steps.size() && ahead - stepIndex <= kReach; ++ahead) {
        if (m_Steps[ahead].viaLink >= 0) {
            break;
        }
        if (Adjacent(to, m_Steps[ahead].poly)) {
            last = m_Steps[ahead].poly == to ? ahead : ahead - 1;
            joined = true;
            break;
        }
    }
    std::vector<Step> replacement;
    if (first == stepIndex) {
        for (const NavPolyRef& poly : before) {
            replacement.push_back({poly, -1, true});
        }
    }
    if (!(m_Steps[first - 1].poly == from)) {
        replacement.push_back({from, -1, true});
    }
    replacement.push_back({to, link, forward});
    if (!joined && !(m_Steps[stepIndex].poly == to)) {
        for (const NavPolyRef& poly : after) {
            replacement.push_back({poly, -1, true});
        }
        replacement.push_back({m_Steps[stepIndex].poly, -1, true});
    }
    m_Steps.erase(m_Steps.begin() + static_cast<std::ptrdiff_t>(first),
                  m_Steps.begin() + static_cast<std::ptrdiff_t>(last + 1));
    m_Steps.insert(m_Steps.begin() + static_cast<std::ptrdiff_t>(first), replacement.begin(),
                   replacement.end());
    // A corridor that comes back to a polygon it passed goes on from its first visit.
    for (size_t i = 0; i < m_Steps.size(); ++i) {
        for (size_t j = m_Steps.size(); j-- > i + 1;) {
            if (m_Steps[j].poly == m_Steps[i].poly) {
                m_Steps.erase(m_Steps.begin() + static_cast<std::ptrdiff_t>(i + 1),
                              m_Steps.begin() + static_cast<std::ptrdiff_t>(j + 1));
                break;
            }
        }
    }
}

void NavGraph::StraightenAcrossLinks(const std::vector<int32_t>& chain, const glm::vec3& startPoint,
                                     const glm::vec3& endPoint, NavMeshPath& path) {
    m_Steps.clear();
    for (int32_t n : chain) {
        const Node& node = m_Nodes[static_cast<size_t>(n)];
        m_Steps.push_back({node.poly, node.viaLink, node.viaForward});
    }
    // The corridor's portals in order (a link gives two, its start segment and its end segment) and
    // one string pulled through them. Where the string bends at the end of the stretch of a seam the
    // search took, the corridor slides on to the next stretch, as over an edge between polygons.
    // A slide is kept only when it shortens the way.
    constexpr int kMostSlides = 32;
    CorridorPortals(endPoint);
    PullString(startPoint, endPoint);
    for (int slide = 0; slide < kMostSlides && SlideAlongSeam(startPoint, endPoint); ++slide) {
    }
    struct Crossed {
        size_t portal = 0;
        int32_t linkId = 0;
    };
    std::vector<Crossed> crossed;
    for (size_t p = 0; p + 1 < m_Portals.size(); ++p) {
        const Step& step = m_Steps[static_cast<size_t>(m_PortalStep[p])];
        if (step.viaLink >= 0 && (p == 0 || m_PortalStep[p - 1] != m_PortalStep[p]) &&
            !m_Links[static_cast<size_t>(step.viaLink)].seam) {
            crossed.push_back({p, m_Links[static_cast<size_t>(step.viaLink)].id});
        }
    }
    const std::vector<glm::vec3>& corners = m_Corners;
    const std::vector<int32_t>& cornerPortal = m_CornerPortal;

    // A link that must be crossed as a link (a jump, a gap) gets a corner where the string meets
    // each of its segments, and the crossing starts at the first of them.
    size_t next = 0;
    auto emit = [&path](const glm::vec3& point) {
        if (path.corners.empty() || !SamePoint(path.corners.back(), point)) {
            path.corners.push_back(point);
        }
    };
    auto meet = [&](size_t portalIndex) {
        const auto portal = static_cast<int32_t>(portalIndex);
        while (next < corners.size() && cornerPortal[next] < portal) {
            emit(corners[next++]);
        }
        if (cornerPortal[next] == portal) {
            return corners[next++];
        }
        // The string runs straight from the last corner to the next one across this portal.
        const Portal& across = m_Portals[portalIndex];
        return across.left + (across.right - across.left) * CrossingFraction(path.corners.back(),
                                                                             corners[next], across.left,
                                                                             across.right);
    };
    for (const Crossed& crossing : crossed) {
        emit(meet(crossing.portal));
        path.crossings.push_back({path.corners.size() - 1, crossing.linkId});
        path.corners.push_back(meet(crossing.portal + 1));
    }
    while (next < corners.size()) {
        emit(corners[next++]);
    }
}

}  // namespace platform
