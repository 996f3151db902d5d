#pragma once

#include <DetourNavMesh.h>

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/navigation/NavMeshContent.h"
#include "platform/navigation/NavigationTypes.h"

namespace platform {

// A polygon of one piece of data: the data's place in the graph and Detour's id inside it.
struct NavPolyRef {
    int32_t mesh = -1;
    dtPolyRef ref = 0;
    bool Valid() const { return mesh >= 0 && ref != 0; }
    uint64_t Key() const { return (static_cast<uint64_t>(static_cast<uint32_t>(mesh)) << 32) | ref; }
    friend bool operator==(const NavPolyRef&, const NavPolyRef&) = default;
};

// A point mapped onto a polygon.
struct NavMappedPoint {
    NavPolyRef poly;
    glm::vec3 point{0.0f};
};

// One way across a link, from a polygon on its start side to one on its end side. A link of width 0
// is crossed at one point (low and high ends equal); a wide link at any point of the part of its
// segments that lies over ground on both sides: the point of the start segment at a fraction faces
// the point of the end segment at the same fraction.
struct NavAttachedLink {
    int32_t id = 0;
    NavPolyRef start;
    NavPolyRef end;
    glm::vec3 startLow{0.0f};
    glm::vec3 startHigh{0.0f};
    glm::vec3 endLow{0.0f};
    glm::vec3 endHigh{0.0f};
    bool bidirectional = true;
    int32_t area = kNavWalkableArea;
    float costModifier = -1.0f;
    // A walk link whose ends nearly touch joins ground that meets (pieces built apart that share a
    // face): paths walk over it as over an edge between polygons, with no corner or crossing of
    // their own.
    bool seam = false;

    glm::vec3 StartAt(float fraction) const { return startLow + (startHigh - startLow) * fraction; }
    glm::vec3 EndAt(float fraction) const { return endLow + (endHigh - endLow) * fraction; }
};

// The walkable polygons of every piece of data of a device, and the links between them: the graph
// that paths are searched over. Inside one piece of data polygons are joined by Detour's own
// adjacency; between pieces (and anywhere else) only by links. Main thread only; the graph is
// rebuilt when data or links change.
class NavGraph {
public:
    using AreaCosts = std::array<float, kNavAreaCount>;

    void Reset(std::vector<std::shared_ptr<const NavMeshContent>> meshes, std::vector<NavAttachedLink> links);
    const std::vector<std::shared_ptr<const NavMeshContent>>& Meshes() const { return m_Meshes; }
    const std::vector<NavAttachedLink>& Links() const { return m_Links; }

    // The polygon nearest to `point` within `halfExtents` (per piece of data: the box its agent
    // maps points with, when not given), by Detour's rule: a point above a polygon and within the
    // climb counts as on it. Earlier data wins ties.
    std::optional<NavMappedPoint> Nearest(const glm::vec3& point, int32_t areaMask,
                                          const std::optional<glm::vec3>& halfExtents = std::nullopt) const;
    // The point of any polygon nearest to `point`, when no farther than `maxDistance`.
    std::optional<NavMappedPoint> Closest(const glm::vec3& point, float maxDistance, int32_t areaMask) const;
    // The part of a segment across the ground (`center` plus offsets from -halfLength to halfLength
    // along the level unit vector `across`) over each polygon it crosses within `climb` of its height.
    struct Span {
        NavPolyRef poly;
        float low = 0.0f;
        float high = 0.0f;
    };
    std::vector<Span> SpansAlong(const glm::vec3& center, const glm::vec3& across, float halfLength,
                                 float climb) const;
    // The agent box of a piece of data: twice the radius across, the height up and down.
    static glm::vec3 AgentExtents(const NavAgentSettings& settings);

    // A* from start to goal; fills the path's status and corners. The goal may be unmapped, in
    // which case the path ends at the reachable point nearest to it.
    void FindPath(const NavMappedPoint& start, const std::optional<NavMappedPoint>& goal,
                  const glm::vec3& goalPoint, int32_t areaMask, const AreaCosts& costs, NavMeshPath& path);

    // Polygon helpers.
    bool PolygonOf(const NavPolyRef& ref, const dtMeshTile** tile, const dtPoly** poly) const;
    glm::vec3 ClosestPointOnPolygon(const NavPolyRef& ref, const glm::vec3& point) const;
    glm::vec3 PolygonNormal(const NavPolyRef& ref) const;

private:
    struct LinkEdge {
        int32_t link = 0;
        bool forward = true;
    };
    struct Node {
        NavPolyRef poly;
        uint32_t state = 0;
        uint32_t dense = 0;         // the polygon's place in the dense numbering
        int32_t nextSamePoly = -1;  // the next node of the same polygon in another state
        glm::vec3 pos{0.0f};
        float heuristic = 0.0f;  // from pos to the goal, kept with pos for arrivals across edges
        float cost = 0.0f;
        float total = 0.0f;
        int32_t parent = -1;
        int32_t viaLink = -1;  // index into m_Links when the node was reached through a link
        bool viaForward = true;
        int32_t heapIndex = -1;
        uint8_t flags = 0;
    };

    // The parts of a node its expansion reads.
    struct Expanded {
        NavPolyRef poly;
        glm::vec3 pos{0.0f};
        float cost = 0.0f;
        int32_t parent = -1;
        int32_t viaLink = -1;
    };
    // Where a piece of data's tile sits and where its polygons start in the dense numbering.
    struct TilePlace {
        const dtMeshTile* tile = nullptr;
        uint32_t firstPoly = 0;
    };
    // A polygon found by its reference: its tile, itself and its dense number.
    struct PolyPlace {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        uint32_t dense = 0;
    };
    // The nodes of one polygon in the current search: valid when `search` is the current one.
    struct PolyNodes {
        uint32_t search = 0;
        int32_t head = -1;
    };
    // An open-list entry holds its node's total, so ordering the list reads no node.
    struct HeapEntry {
        float total = 0.0f;
        int32_t node = -1;
    };

    // Calls `visit(tile, poly, ref)` for every polygon whose box meets the box about `point`.
    template <typename Visit>
    static void VisitPolygons(const NavMeshContent& content, const glm::vec3& point,
                              const glm::vec3& halfExtents, Visit&& visit);
    void IndexPolygons();
    // Whether the box of `extents` about `point` reaches a piece of data's tiles.
    bool NearMesh(size_t mesh, const glm::vec3& point, const glm::vec3& extents) const;
    // A polygon of the graph's data by its reference; the reference must be valid.
    PolyPlace Place(const NavPolyRef& ref) const;
    int32_t GetNode(const NavPolyRef& poly, uint32_t dense, uint32_t state);
    void ClearNodes();
    int32_t FindNearestReachedNode(const glm::vec3& goalPoint, glm::vec3& nearest) const;
    float PolygonDistanceBoundSqr(uint32_t dense, const glm::vec3& point) const;
    void HeapPush(int32_t node);
    int32_t HeapPop();
    void HeapBubbleUp(int32_t index, HeapEntry entry);
    void HeapTrickleDown(int32_t index, HeapEntry entry);
    // The edge a polygon's Detour link crosses (the part of it the link covers, across tiles).
    static void LinkPortal(const dtMeshTile* fromTile, const dtPoly* fromPoly, const dtLink& link,
                           glm::vec3& left, glm::vec3& right);
    // A portal of the corridor: the way from one polygon to the next, left and right as Detour's
    // string pulling takes them.
    struct Portal {
        glm::vec3 left{0.0f};
        glm::vec3 right{0.0f};
    };
    void BuildCorners(int32_t lastNode, const glm::vec3& startPoint, const glm::vec3& endPoint,
                      NavMeshPath& path);
    // A corridor within one piece of data: Detour's own string pulling.
    void StraightenOnOneMesh(const std::vector<int32_t>& chain, const glm::vec3& startPoint,
                             const glm::vec3& endPoint, NavMeshPath& path);
    // On a joined grid the search may take a corridor round a point where cells meet that is no
    // obstacle (their shared corner, an end of a portal between them), and the string bends there;
    // such a bend is dropped where the straight way past it is clear.
    static bool OnCellFace(const dtNavMesh& mesh, const glm::vec3& point);
    void DropBendsAtCellFaces(const NavMeshContent& content, NavMeshPath& path);
    // Whether the straight way from a (on polygon `from`) to b stays on the ground of the corridor's
    // level, over areas the search may use and none dearer than the corridor's own.
    bool ClearWay(const NavMeshContent& content, dtPolyRef from, const glm::vec3& a,
                  const glm::vec3& b) const;
    // A corridor that crosses links: one string pulled through every portal, polygon edges and the
    // links' segments alike.
    void StraightenAcrossLinks(const std::vector<int32_t>& chain, const glm::vec3& startPoint,
                               const glm::vec3& endPoint, NavMeshPath& path);
    // One polygon of the corridor, and the link it was reached by (-1: an edge of its own data).
    struct Step {
        NavPolyRef poly;
        int32_t viaLink = -1;
        bool forward = true;
    };
    void CorridorPortals(const glm::vec3& endPoint);
    void PullString(const glm::vec3& startPoint, const glm::vec3& endPoint);
    // Moves one crossing of a seam on to the next stretch of it when that shortens the string.
    bool SlideAlongSeam(const glm::vec3& startPoint, const glm::vec3& endPoint);
    float StringLength() const;
    // Puts another crossing of a seam in place of the corridor's step `stepIndex`, joining it to the
    // corridor's polygons before and after it.
    void ReplaceCrossing(size_t stepIndex, const std::vector<NavPolyRef>& before, const NavPolyRef& from,
                         const NavPolyRef& to, const std::vector<NavPolyRef>& after, int32_t link,
                         bool forward);
    // Whether b lies within a few polygons of a in its data, by way of `via`.
    bool Route(const NavPolyRef& a, const NavPolyRef& b, std::vector<NavPolyRef>& via) const;
    bool Adjacent(const NavPolyRef& a, const NavPolyRef& b) const;
    bool PortalPoints(const NavPolyRef& from, const dtMeshTile* fromTile, const dtPoly* fromPoly,
                      dtPolyRef to, glm::vec3& left, glm::vec3& right) const;
    // The two portals of a link crossing, oriented as the polygons' own are.
    void LinkPortals(const NavAttachedLink& link, bool forward, Portal& from, Portal& to) const;

    std::vector<std::shared_ptr<const NavMeshContent>> m_Meshes;
    std::vector<NavAttachedLink> m_Links;
    std::unordered_map<uint64_t, std::vector<LinkEdge>> m_LinksFrom;

    // Every polygon of the data numbered densely (tile by tile, piece by piece), made again only
    // when the data change: the search finds a polygon's nodes, its box across the ground and
    // whether links leave it by that number, without hashing.
    std::vector<std::shared_ptr<const NavMeshContent>> m_IndexedMeshes;
    std::vector<size_t> m_FirstTileOfMesh;
    std::vector<TilePlace> m_Tiles;
    std::vector<glm::vec4> m_PolyGroundBoxes;  // (low x, low z, high x, high z) of the outline
    std::vector<uint8_t> m_PolyHasLinks;
    std::vector<std::pair<glm::vec3, glm::vec3>>
        m_MeshBoxes;  // the low and high corners of each mesh's tiles
    // One piece of data without links is searched exactly as Detour does (portal midpoints);
    // pieces joined by links are searched through each portal's point on the way to the goal.
    bool m_SteerThroughPortals = false;

    // Search scratch, kept between searches to avoid allocations. A polygon's nodes are chained
    // from its PolyNodes entry, which a new search stamp empties without a pass over them.
    std::vector<Node> m_Nodes;
    std::vector<PolyNodes> m_PolyNodes;
    uint32_t m_Search = 0;
    std::vector<HeapEntry> m_Heap;
    // Corner scratch, kept between searches for the same reason.
    std::vector<int32_t> m_Chain;
    std::vector<dtPolyRef> m_Run;
    std::vector<float> m_Straight;
    std::vector<dtPolyRef> m_StraightRefs;  // the polygon each corner enters
    // The area mask and costs of the current search.
    int32_t m_AreaMask = kNavAllAreas;
    AreaCosts m_Costs{};
    std::vector<Portal> m_Portals;
    std::vector<int32_t> m_PortalStep;  // the step each portal leads into
    std::vector<Step> m_Steps;
    std::vector<glm::vec3> m_Corners;
    std::vector<int32_t> m_CornerPortal;  // the portal each corner lies on (-1: the start)
};

}  // namespace platform
