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
// Arrivals through a link get node states from here on; Detour uses 0 to 7 for tile sides.
constexpr uint32_t kFirstLinkState = 8;
constexpr size_t kMaxNodes = 65536;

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
    for (const auto& content : m_Meshes) {
        m_FirstTileOfMesh.push_back(m_Tiles.size());
        const dtNavMesh* mesh = content->Mesh();
        const int tiles = mesh ? mesh->getMaxTiles() : 0;
        for (int t = 0; t < tiles; ++t) {
            const dtMeshTile* tile = mesh->getTile(t);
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

void NavGraph::VisitPolygons(const NavMeshContent& content, const glm::vec3& point,
                             const glm::vec3& halfExtents,
                             const std::function<void(const dtMeshTile*, const dtPoly*, dtPolyRef)>& visit) {
    struct Visitor : dtPolyQuery {
        const std::function<void(const dtMeshTile*, const dtPoly*, dtPolyRef)>* visit = nullptr;
        void process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) override {
            for (int i = 0; i < count; ++i) {
                (*visit)(tile, polys[i], refs[i]);
            }
        }
    } visitor;
    visitor.visit = &visit;
    if (content.Query()) {
        content.Query()->queryPolygons(&point.x, &halfExtents.x, &PassAll(), &visitor);
    }
}

std::optional<NavMappedPoint> NavGraph::Nearest(const glm::vec3& point, int32_t areaMask,
                                                const std::optional<glm::vec3>& halfExtents) const {
    std::optional<NavMappedPoint> best;
    float bestDistance = FLT_MAX;
    for (size_t m = 0; m < m_Meshes.size(); ++m) {
        const NavMeshContent& content = *m_Meshes[m];
        const glm::vec3 extents = halfExtents ? *halfExtents : AgentExtents(content.Settings());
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

std::optional<NavMappedPoint> NavGraph::Closest(const glm::vec3& point, float maxDistance,
                                                int32_t areaMask) const {
    std::optional<NavMappedPoint> best;
    float bestDistance = maxDistance * maxDistance;
    const glm::vec3 extents(maxDistance);
    for (size_t m = 0; m < m_Meshes.size(); ++m) {
        const NavMeshContent& content = *m_Meshes[m];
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

bool NavGraph::PortalMidpoint(const NavPolyRef& from, const dtMeshTile* fromTile, const dtPoly* fromPoly,
                              dtPolyRef to, glm::vec3& mid) const {
    (void)from;
    for (unsigned int i = fromPoly->firstLink; i != DT_NULL_LINK; i = fromTile->links[i].next) {
        const dtLink& link = fromTile->links[i];
        if (link.ref != to) {
            continue;
        }
        const int v0 = fromPoly->verts[link.edge];
        const int v1 = fromPoly->verts[(link.edge + 1) % static_cast<int>(fromPoly->vertCount)];
        float left[3];
        float right[3];
        dtVcopy(left, &fromTile->verts[v0 * 3]);
        dtVcopy(right, &fromTile->verts[v1 * 3]);
        if (link.side != 0xff && (link.bmin != 0 || link.bmax != 255)) {
            const float s = 1.0f / 255.0f;
            dtVlerp(left, &fromTile->verts[v0 * 3], &fromTile->verts[v1 * 3],
                    static_cast<float>(link.bmin) * s);
            dtVlerp(right, &fromTile->verts[v0 * 3], &fromTile->verts[v1 * 3],
                    static_cast<float>(link.bmax) * s);
        }
        mid =
            glm::vec3((left[0] + right[0]) * 0.5f, (left[1] + right[1]) * 0.5f, (left[2] + right[2]) * 0.5f);
        return true;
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
    const glm::vec3 endPos = goal ? goal->point : goalPoint;
    const NavPolyRef endRef = goal ? goal->poly : NavPolyRef{};

    const int32_t startNode = GetNode(start.poly, Place(start.poly).dense, 0);
    {
        Node& node = m_Nodes[static_cast<size_t>(startNode)];
        node.pos = start.point;
        node.total = Distance(start.point, endPos) * kHeuristicScale;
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

        auto relax = [&](int32_t neighbour, const NavPolyRef& neighbourPoly, float stepCost, int32_t viaLink,
                         bool viaForward) {
            Node& next = m_Nodes[static_cast<size_t>(neighbour)];
            float cost;
            float heuristic;
            if (goal && neighbourPoly == endRef) {
                const dtMeshTile* endTile = nullptr;
                const dtPoly* endPoly = nullptr;
                m_Meshes[static_cast<size_t>(neighbourPoly.mesh)]->Mesh()->getTileAndPolyByRefUnsafe(
                    neighbourPoly.ref, &endTile, &endPoly);
                cost = current.cost + stepCost +
                       Distance(next.pos, endPos) * costs[static_cast<size_t>(endPoly->getArea())];
                heuristic = 0.0f;
            } else {
                cost = current.cost + stepCost;
                heuristic = Distance(next.pos, endPos) * kHeuristicScale;
            }
            const float total = cost + heuristic;
            if ((next.flags & kNodeOpen) && total >= next.total) {
                return;
            }
            if ((next.flags & kNodeClosed) && total >= next.total) {
                return;
            }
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
            if (m_Nodes[static_cast<size_t>(index)].flags == 0) {
                PortalMidpoint(current.poly, tile, poly, neighbourRef,
                               m_Nodes[static_cast<size_t>(index)].pos);
            }
            const float step = Distance(current.pos, m_Nodes[static_cast<size_t>(index)].pos) * areaCost;
            relax(index, neighbour, step, -1, true);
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
            const glm::vec3 from = edge.forward ? link.startPoint : link.endPoint;
            const glm::vec3 to = edge.forward ? link.endPoint : link.startPoint;
            const int32_t index =
                GetNode(target, Place(target).dense,
                        kFirstLinkState + static_cast<uint32_t>(edge.link) * 2u + (edge.forward ? 0u : 1u));
            if (index < 0) {
                outOfNodes = true;
                continue;
            }
            m_Nodes[static_cast<size_t>(index)].pos = to;
            const float linkCost =
                link.costModifier > 0.0f ? link.costModifier : costs[static_cast<size_t>(link.area)];
            const float step = Distance(current.pos, from) * areaCost + Distance(from, to) * linkCost;
            relax(index, target, step, edge.link, edge.forward);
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
                            NavMeshPath& path) const {
    std::vector<int32_t> chain;
    for (int32_t n = lastNode; n >= 0; n = m_Nodes[static_cast<size_t>(n)].parent) {
        chain.push_back(n);
    }
    std::reverse(chain.begin(), chain.end());

    std::vector<dtPolyRef> run;
    std::vector<float> straight;
    std::vector<unsigned char> flags;
    std::vector<dtPolyRef> refs;
    glm::vec3 runStart = startPoint;
    size_t i = 0;
    while (i < chain.size()) {
        const int32_t mesh = m_Nodes[static_cast<size_t>(chain[i])].poly.mesh;
        run.clear();
        run.push_back(m_Nodes[static_cast<size_t>(chain[i])].poly.ref);
        size_t j = i + 1;
        while (j < chain.size() && m_Nodes[static_cast<size_t>(chain[j])].viaLink < 0) {
            run.push_back(m_Nodes[static_cast<size_t>(chain[j])].poly.ref);
            ++j;
        }
        const bool endsAtLink = j < chain.size();
        const Node* linkNode = endsAtLink ? &m_Nodes[static_cast<size_t>(chain[j])] : nullptr;
        const NavAttachedLink* link = linkNode ? &m_Links[static_cast<size_t>(linkNode->viaLink)] : nullptr;
        const glm::vec3 runEnd = link ? (linkNode->viaForward ? link->startPoint : link->endPoint) : endPoint;

        const int maxCorners = static_cast<int>(run.size()) * 2 + 4;
        straight.assign(static_cast<size_t>(maxCorners) * 3, 0.0f);
        flags.assign(static_cast<size_t>(maxCorners), 0);
        refs.assign(static_cast<size_t>(maxCorners), 0);
        int count = 0;
        const dtNavMeshQuery* query = m_Meshes[static_cast<size_t>(mesh)]->Query();
        if (dtStatusFailed(query->findStraightPath(&runStart.x, &runEnd.x, run.data(),
                                                   static_cast<int>(run.size()), straight.data(),
                                                   flags.data(), refs.data(), &count, maxCorners, 0)) ||
            count == 0) {
            path.corners.push_back(runStart);
            path.corners.push_back(runEnd);
        } else {
            for (int c = 0; c < count; ++c) {
                path.corners.emplace_back(straight[static_cast<size_t>(c) * 3],
                                          straight[static_cast<size_t>(c) * 3 + 1],
                                          straight[static_cast<size_t>(c) * 3 + 2]);
            }
        }
        if (link) {
            path.crossings.push_back({path.corners.size() - 1, link->id});
            runStart = linkNode->viaForward ? link->endPoint : link->startPoint;
        }
        i = j;
    }
}

}  // namespace platform
