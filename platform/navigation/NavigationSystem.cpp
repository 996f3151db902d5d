/*
 * Holds a device's navigation data, links, agents and running builds, and answers path, position
 * and edge queries over them. A finished build replaces the content inside its NavigationData; the
 * system learns of it when Graph() compares versions, and then joins the pieces and attaches the
 * links anew. Queries go through Graph(), so changes cost nothing until someone asks. One counter
 * stands for changes of data or links and a second for data alone, which lets the triangulation
 * outlive link changes. A frame hook advances the agents.
 */
#include "platform/navigation/NavigationSystem.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavTileGrid.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/workers/BackgroundWorker.h"

namespace platform {
namespace {

// Exact-position key of a vertex, for welding.
struct VertexKey {
    // Compared with ==, so vertices weld when their coordinates are equal; two that lie a hair
    // apart stay separate.
    float x, y, z;
    friend bool operator==(const VertexKey&, const VertexKey&) = default;
};
struct VertexKeyHash {
    // Each coordinate has its own multiplier, so that points with swapped coordinates, such as (1,
    // 2, 0) and (2, 1, 0), tend to get different hashes.
    size_t operator()(const VertexKey& k) const {
        const std::hash<float> h;
        return h(k.x) * 73856093u ^ h(k.y) * 19349663u ^ h(k.z) * 83492791u;
    }
};

}  // namespace

// ---- operations ------------------------------------------------------------------------------

NavBuildOperation::NavBuildOperation() = default;
// Destroying the unique_ptr to the worker needs the full BackgroundWorker type, which is included
// here.
NavBuildOperation::~NavBuildOperation() = default;

// Refused, failed and cancelled operations end here as well, so progress 1 means done and not
// successful.
void NavBuildOperation::Finish() {
    SetProgress(1.0f);
    Complete();
}

// Ends the operation without touching its data. Cancelling one that is done changes nothing.
void NavBuildOperation::Cancel() {
    if (IsDone()) {
        return;
    }
    m_Cancelled = true;
    if (m_Worker) {
        m_Worker->Cancel();
    }
    // Drops an outcome that was built but not yet delivered, so ReleaseHeldBuilds cannot apply it
    // later.
    m_Held.reset();
    if (auto system = m_System.lock()) {
        system->Forget(this);
    }
    // Comes last, so the operation has already left the system's running list when it reports
    // completion.
    Finish();
}

// ---- handles ---------------------------------------------------------------------------------

bool NavHandle::Valid() const {
    auto system = m_System.lock();
    // Data and links share one id counter but live in separate lists, so the kind chooses the list
    // to search. A default handle has no system and reads as invalid.
    return system && m_Kind != Kind::None && system->HandleValid(m_Kind == Kind::Link, m_Id);
}

Object* NavHandle::Owner() const {
    auto system = m_System.lock();
    return system && m_Kind != Kind::None ? system->HandleOwner(m_Kind == Kind::Link, m_Id) : nullptr;
}

void NavHandle::SetOwner(Object* owner) {
    if (auto system = m_System.lock(); system && m_Kind != Kind::None) {
        system->SetHandleOwner(m_Kind == Kind::Link, m_Id, owner);
    }
}

void NavHandle::Remove() {
    if (auto system = m_System.lock(); system && m_Kind != Kind::None) {
        system->RemoveHandle(m_Kind == Kind::Link, m_Id);
    }
}

// ---- the system ------------------------------------------------------------------------------

NavigationSystem& NavigationSystem::Of(Device& device) {
    static PerDeviceObject<NavigationSystem> systems;
    // Made with make_shared because weak_from_this, which handles and operations get their system
    // from, needs an object owned by a shared_ptr.
    return systems.In(device.Statics(), [&device] { return std::make_shared<NavigationSystem>(device); });
}

// Needs a current device, because the pointer is dereferenced as it is.
NavigationSystem& NavigationSystem::Current() {
    return Of(*Device::Current());
}

NavigationSystem::NavigationSystem(Device& device) : m_Device(&device) {
    // The default settings stay at the front, so the lookups that fall back to the first entry
    // find one.
    m_Settings.push_back(NavAgentSettings{});
    m_AreaCosts.fill(1.0f);
    m_AreaCosts[kNavJumpArea] = 2.0f;
    // The hook captures `this`, so it has to be removed before the system goes away.
    m_HookToken = device.AddFrameHook(FramePhase::Navigation, [this] { AdvanceAgents(); });
}

NavigationSystem::~NavigationSystem() {
    // The device is still used here, so it has to outlive the system.
    m_Device->RemoveFrameHook(m_HookToken);
    for (auto& operation : m_Running) {
        if (operation->m_Worker) {
            operation->m_Worker->Cancel();
        }
    }
}

NavAgentSettings NavigationSystem::GetSettingsByIndex(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_Settings.size()) {
        return m_Settings.front();
    }
    return m_Settings[static_cast<size_t>(index)];
}

// An unknown id gives the first entry, not an error. The result is a copy, so a later SetSettings
// does not change it.
NavAgentSettings NavigationSystem::GetSettingsByID(int32_t agentTypeID) const {
    for (const NavAgentSettings& settings : m_Settings) {
        if (settings.agentTypeID == agentTypeID) {
            return settings;
        }
    }
    return m_Settings.front();
}

// Replaces the entry with the same agent type or appends a new one, so an id appears once in the
// list.
void NavigationSystem::SetSettings(const NavAgentSettings& settings) {
    for (NavAgentSettings& existing : m_Settings) {
        if (existing.agentTypeID == settings.agentTypeID) {
            existing = settings;
            return;
        }
    }
    m_Settings.push_back(settings);
}

float NavigationSystem::GetAreaCost(int32_t area) const {
    return area >= 0 && area < kNavAreaCount ? m_AreaCosts[static_cast<size_t>(area)] : 1.0f;
}

void NavigationSystem::SetAreaCost(int32_t area, float cost) {
    // Written as a negated comparison so that NaN is refused along with costs below 1.
    if (area < 0 || area >= kNavAreaCount || !(cost >= 1.0f)) {
        Log::Warning("NavigationSystem: area costs are at least 1 (area " + std::to_string(area) + ")");
        return;
    }
    // The table is handed to each path search, so a new cost counts from the next path on without
    // rebuilding the graph.
    m_AreaCosts[static_cast<size_t>(area)] = cost;
}

// For changes of data: both the graph and the cached triangulation become stale. Link changes
// raise m_Generation alone.
void NavigationSystem::MeshChanged() {
    ++m_Generation;
    ++m_MeshGeneration;
}

NavDataHandle NavigationSystem::AddNavMeshData(std::shared_ptr<NavigationData> data, Object* owner) {
    if (!data) {
        Log::Error("NavigationSystem: no data to add");
        return {};
    }
    DataEntry entry;
    entry.id = m_NextId++;
    // Read before `data` is moved from on the next line. Recording the present version keeps
    // Graph() from taking content that was already there for a new build.
    entry.version = data->Version();
    entry.data = std::move(data);
    entry.owner = owner;
    m_Data.push_back(std::move(entry));
    MeshChanged();
    return NavDataHandle(weak_from_this(), m_Data.back().id);
}

void NavigationSystem::RemoveNavMeshData(const NavDataHandle& handle) {
    RemoveHandle(false, handle.Id());
}

NavLinkHandle NavigationSystem::AddLink(const NavMeshLinkData& link, const glm::vec3& position,
                                        const glm::quat& rotation, Object* owner) {
    LinkEntry entry;
    entry.id = m_NextId++;
    entry.link = link;
    // The ends are fixed in world space when the link is added; moving the owner afterwards does
    // not move them.
    entry.worldStart = position + rotation * link.startPosition;
    entry.worldEnd = position + rotation * link.endPosition;
    entry.owner = owner;
    m_Links.push_back(entry);
    // The graph has to attach its links again, while the triangulation holds no links and stays
    // valid.
    ++m_Generation;
    return NavLinkHandle(weak_from_this(), entry.id);
}

void NavigationSystem::RemoveLink(const NavLinkHandle& handle) {
    RemoveHandle(true, handle.Id());
}

std::optional<std::pair<glm::vec3, glm::vec3>> NavigationSystem::LinkEnds(const NavLinkHandle& handle) const {
    for (const LinkEntry& entry : m_Links) {
        if (entry.id == handle.Id() && handle.Valid()) {
            return std::make_pair(entry.worldStart, entry.worldEnd);
        }
    }
    return std::nullopt;
}

// `link` selects the list, here and in the other handle functions.
bool NavigationSystem::HandleValid(bool link, int32_t id) const {
    if (link) {
        return std::any_of(m_Links.begin(), m_Links.end(), [id](const LinkEntry& e) { return e.id == id; });
    }
    return std::any_of(m_Data.begin(), m_Data.end(), [id](const DataEntry& e) { return e.id == id; });
}

// Null both for an unknown id and for an entry whose owner is not set.
Object* NavigationSystem::HandleOwner(bool link, int32_t id) const {
    if (link) {
        for (const LinkEntry& e : m_Links) {
            if (e.id == id) {
                return e.owner.Get();
            }
        }
        return nullptr;
    }
    for (const DataEntry& e : m_Data) {
        if (e.id == id) {
            return e.owner.Get();
        }
    }
    return nullptr;
}

void NavigationSystem::SetHandleOwner(bool link, int32_t id, Object* owner) {
    if (link) {
        for (LinkEntry& e : m_Links) {
            if (e.id == id) {
                e.owner = owner;
            }
        }
        return;
    }
    for (DataEntry& e : m_Data) {
        if (e.id == id) {
            e.owner = owner;
        }
    }
}

void NavigationSystem::RemoveHandle(bool link, int32_t id) {
    if (link) {
        auto found =
            std::find_if(m_Links.begin(), m_Links.end(), [id](const LinkEntry& e) { return e.id == id; });
        // The counter goes up just when something was erased, so removing a handle twice does not
        // cause another rebuild.
        if (found != m_Links.end()) {
            m_Links.erase(found);
            ++m_Generation;
        }
        return;
    }
    auto found = std::find_if(m_Data.begin(), m_Data.end(), [id](const DataEntry& e) { return e.id == id; });
    if (found != m_Data.end()) {
        m_Data.erase(found);
        MeshChanged();
    }
}

// ---- builds ----------------------------------------------------------------------------------

std::shared_ptr<NavBuildOperation> NavigationSystem::UpdateNavMeshDataAsync(
    const std::shared_ptr<NavigationData>& data, const NavAgentSettings& settings,
    const std::vector<NavBuildSource>& sources, const Bounds& bounds) {
    // The caller gets an operation in every case: a refused build comes back already finished,
    // with its error set.
    auto operation = std::make_shared<NavBuildOperation>();
    operation->m_System = weak_from_this();
    operation->m_Data = data;
    if (!data) {
        operation->m_Error = "no data to build";
        Log::Error("NavigationSystem: build refused: no data to build");
        operation->Finish();
        return operation;
    }
    if (std::string problem = NavMeshBuilder::CheckInputs(settings, bounds); !problem.empty()) {
        operation->m_Error = problem;
        Log::Error("NavigationSystem: build refused: " + problem);
        operation->Finish();
        return operation;
    }
    // A newer update of the same data supersedes a running one.
    for (auto running : std::vector<std::shared_ptr<NavBuildOperation>>(m_Running)) {
        if (running->m_Data == data) {
            // Cancel takes the operation out of m_Running through Forget, which is why the loop
            // runs over a copy.
            running->Cancel();
        }
    }
    // Prepared on the calling thread. The worker's task shares ownership of it, so the input lives
    // as long as the build that reads it.
    auto input =
        std::make_shared<const NavBuildInput>(NavMeshBuilder::PrepareInput(settings, sources, bounds));
    m_Running.push_back(operation);
    // Inline and Held both build on the calling thread. Inline delivers at once, while Held keeps
    // the outcome, and the data stays as it was until ReleaseHeldBuilds.
    if (m_Completion != NavBuildCompletion::Worker) {
        NavBuildOutcome outcome = NavMeshBuilder::Build(*input);
        if (m_Completion == NavBuildCompletion::Held) {
            operation->m_Held = std::move(outcome);
        } else {
            Deliver(operation, std::move(outcome));
        }
        return operation;
    }
    operation->m_Worker = std::make_unique<BackgroundWorker>();
    // The operation owns its worker, so a strong pointer in the worker's callback would form a
    // cycle. Weak ones also let a result go unused when the operation or the system is gone.
    std::weak_ptr<NavBuildOperation> weakOperation = operation;
    std::weak_ptr<NavigationSystem> weakSystem = weak_from_this();
    const bool started = operation->m_Worker->Start<NavBuildOutcome>(
        [input](const CancelToken& token) { return NavMeshBuilder::Build(*input, &token); },
        [weakOperation, weakSystem](NavBuildOutcome outcome) {
            auto op = weakOperation.lock();
            auto system = weakSystem.lock();
            // An operation cancelled while its build ran is done by now; its late outcome is
            // dropped and cannot overwrite that of a newer build.
            if (op && system && !op->IsDone()) {
                system->Deliver(op, std::move(outcome));
            }
        });
    if (!started) {
        operation->m_Error = "the worker could not start";
        // It was listed as running before the start, so it has to be taken out again here.
        Forget(operation.get());
        operation->Finish();
    }
    return operation;
}

int32_t NavigationSystem::ReleaseHeldBuilds() {
    int32_t released = 0;
    // Deliver removes each operation from m_Running, so the loop needs its own copy of the list.
    for (auto operation : std::vector<std::shared_ptr<NavBuildOperation>>(m_Running)) {
        if (operation->m_Held && !operation->IsDone()) {
            NavBuildOutcome outcome = std::move(*operation->m_Held);
            // Moving from an optional leaves it engaged, so the reset is what marks the outcome as
            // taken.
            operation->m_Held.reset();
            Deliver(operation, std::move(outcome));
            ++released;
        }
    }
    return released;
}

// Takes one of three ways: new content replaces the old, an error is stored and logged, and a
// cancelled build leaves data and error alone. In the last two the earlier content stays in use.
void NavigationSystem::Deliver(const std::shared_ptr<NavBuildOperation>& operation, NavBuildOutcome outcome) {
    Forget(operation.get());
    if (outcome.content) {
        operation->m_Data->Replace(std::move(outcome.content));
    } else if (!outcome.cancelled) {
        operation->m_Error = outcome.error;
        Log::Error("NavigationSystem: build failed: " + outcome.error);
    }
    // Finishing after the replacement means that whoever waits for completion finds the new
    // content in place.
    operation->Finish();
}

// The pointer is compared and not dereferenced; an operation that is not listed changes nothing.
void NavigationSystem::Forget(const NavBuildOperation* operation) {
    m_Running.erase(std::remove_if(m_Running.begin(), m_Running.end(),
                                   [operation](const auto& running) { return running.get() == operation; }),
                    m_Running.end());
}

// ---- queries ---------------------------------------------------------------------------------

NavGraph& NavigationSystem::Graph() {
    // A build replaces content without telling the system, so every call compares versions.
    // Storing the new version first makes each build count once.
    for (DataEntry& entry : m_Data) {
        if (entry.version != entry.data->Version()) {
            entry.version = entry.data->Version();
            MeshChanged();
        }
    }
    // Nothing was added, removed or rebuilt since the last call, so the graph can be used as it
    // is.
    if (m_GraphGeneration == m_Generation) {
        return m_Graph;
    }
    std::vector<std::shared_ptr<const NavMeshContent>> pieces;
    for (const DataEntry& entry : m_Data) {
        // Data without a finished build stays in m_Data but gives no piece yet.
        if (entry.data->Content() && entry.data->Content()->Mesh()) {
            pieces.push_back(entry.data->Content());
        }
    }
    // Links come and go far more often than data; the grids are joined again only when the data
    // change.
    if (pieces != m_PieceGraph.Meshes()) {
        // Join has to read `pieces` before the next line moves them away. The joined meshes serve
        // path searches, while m_PieceGraph keeps each piece by itself for edge queries.
        m_SearchMeshes = NavTileGrid::Join(pieces);
        m_PieceGraph.Reset(std::move(pieces), {});
    }
    // Reset twice on purpose: AttachLink looks for polygons in m_Graph, so the meshes have to be
    // in place before the links are worked out and set.
    m_Graph.Reset(m_SearchMeshes, {});
    std::vector<NavAttachedLink> attached;
    for (const LinkEntry& entry : m_Links) {
        AttachLink(entry, attached);
    }
    m_Graph.Reset(m_Graph.Meshes(), std::move(attached));
    m_GraphGeneration = m_Generation;
    return m_Graph;
}

void NavigationSystem::AttachLink(const LinkEntry& entry, std::vector<NavAttachedLink>& attached) const {
    // How far an end may lie above or below its ground depends on the agent type the link is for.
    const float climb = GetSettingsByID(entry.link.agentTypeID).agentClimb;
    NavAttachedLink link;
    link.id = entry.id;
    link.bidirectional = entry.link.bidirectional;
    // An area outside the range is brought to its nearest end, so -1 becomes 0 and the value can
    // index the cost table.
    link.area = std::clamp(entry.link.area, 0, kNavAreaCount - 1);
    link.costModifier = entry.link.costModifier;
    glm::vec3 way = entry.worldEnd - entry.worldStart;
    // The way is measured on the ground plane; the height difference is compared with the climb
    // separately.
    way.y = 0.0f;
    const float reach = glm::length(way);
    const float half = entry.link.width * 0.5f;
    // A seam has a width, the plain walkable area, a short gap and a step the agent can climb. One
    // failed condition makes it an ordinary link.
    link.seam = half > 0.0f && link.area == kNavWalkableArea && reach <= kSeamGap &&
                std::abs(entry.worldEnd.y - entry.worldStart.y) <= climb;

    // The crossing direction is divided by `reach`, so a link whose ends lie above each other goes
    // to the single-point case below.
    if (half > 0.0f && reach > 1e-6f) {
        // Each end is a segment across the link; it is crossed wherever both segments lie over ground,
        // a little inside their ends.
        const glm::vec3 across(-way.z / reach, 0.0f, way.x / reach);
        // A tenth of half the width, up to a limit. A link 0.5 wide has half = 0.25, so at most
        // 0.025 is cut off each end and the crossing stays within -0.225 to 0.225.
        const float inset = std::min(kMaxCrossingInset, half * 0.1f);
        // An end placed a little off its mesh (beside the edge it was meant for) is moved onto it.
        const auto spansNear = [&](glm::vec3& origin) {
            // Changes `origin` when it moves the end, and the caller goes on with the moved point.
            // The search box reaches half the width sideways and the climb up and down.
            auto spans = m_Graph.SpansAlong(origin, across, half, climb);
            if (spans.empty()) {
                if (auto mapped = m_Graph.Nearest(origin, kNavAllAreas, glm::vec3(half, climb, half))) {
                    origin = mapped->point;
                    spans = m_Graph.SpansAlong(origin, across, half, climb);
                }
            }
            return spans;
        };
        // Copies, because spansNear may move them; the entry keeps the ends it was added with.
        glm::vec3 startOrigin = entry.worldStart;
        glm::vec3 endOrigin = entry.worldEnd;
        const auto starts = spansNear(startOrigin);
        const auto ends = spansNear(endOrigin);
        bool crossable = false;
        for (const NavGraph::Span& start : starts) {
            for (const NavGraph::Span& end : ends) {
                // The stretch both ends have in common, as distances from the middle of each
                // segment. With half = 0.25, a start span of -0.25 to 0.1 and an end span of -0.05
                // to 0.25 give -0.05 to 0.1, a crossing 0.15 wide.
                const float low = std::max({start.low, end.low, -half + inset});
                const float high = std::min({start.high, end.high, half - inset});
                if (high - low < kShortestCrossing) {
                    continue;
                }
                link.start = start.poly;
                link.end = end.poly;
                // `low` and `high` count from each end's own origin, and the points found are then
                // put onto the polygon's surface.
                link.startLow = m_Graph.ClosestPointOnPolygon(start.poly, startOrigin + across * low);
                link.startHigh = m_Graph.ClosestPointOnPolygon(start.poly, startOrigin + across * high);
                link.endLow = m_Graph.ClosestPointOnPolygon(end.poly, endOrigin + across * low);
                link.endHigh = m_Graph.ClosestPointOnPolygon(end.poly, endOrigin + across * high);
                // A polygon that only touches a segment's line (at a corner) is no way across.
                if (glm::distance(link.startLow, link.startHigh) < kShortestCrossing ||
                    glm::distance(link.endLow, link.endHigh) < kShortestCrossing) {
                    continue;
                }
                // Each pair of polygons that can be crossed gets its own attached link under the
                // same id, so one wide link may be attached several times.
                attached.push_back(link);
                crossable = true;
            }
        }
        // The single-point crossing is a fallback for links without any usable pair.
        if (crossable) {
            return;
        }
    }
    // Crossed at one point: each end on the nearest polygon within half the width across.
    const float side = std::max(half, 1e-3f);
    const glm::vec3 extents(side, climb, side);
    auto start = m_Graph.Nearest(entry.worldStart, kNavAllAreas, extents);
    auto end = m_Graph.Nearest(entry.worldEnd, kNavAllAreas, extents);
    if (!start || !end) {
        return;  // not attached yet; a later build may give it ground
    }
    link.start = start->poly;
    link.end = end->poly;
    // Low and high are the same point, so the crossing has no width.
    link.startLow = link.startHigh = start->point;
    link.endLow = link.endHigh = end->point;
    attached.push_back(link);
}

bool NavigationSystem::CalculatePath(const glm::vec3& source, const glm::vec3& target, int32_t areaMask,
                                     NavMeshPath& path) {
    // Cleared first, so a failed call leaves an empty path and not the one from before.
    path.Clear();
    NavGraph& graph = Graph();
    auto start = graph.Nearest(source, areaMask);
    if (!start) {
        return false;
    }
    // A start off the mesh has already failed, but a goal that maps nowhere is passed on: the
    // search also gets the raw target and may still give a partial path.
    auto goal = graph.Nearest(target, areaMask);
    graph.FindPath(*start, goal, target, areaMask, m_AreaCosts, path);
    return !path.corners.empty();
}

bool NavigationSystem::SamplePosition(const glm::vec3& position, NavMeshHit& hit, float maxDistance,
                                      int32_t areaMask) {
    hit = NavMeshHit{};
    // The negated test refuses NaN as well as negative distances.
    if (!(maxDistance >= 0.0f)) {
        return false;
    }
    NavGraph& graph = Graph();
    auto found = graph.Closest(position, maxDistance, areaMask);
    if (!found) {
        // Infinity tells a search that found nothing from a hit at the origin with distance 0.
        hit.position = glm::vec3(std::numeric_limits<float>::infinity());
        hit.distance = std::numeric_limits<float>::infinity();
        return false;
    }
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    graph.PolygonOf(found->poly, &tile, &poly);
    hit.position = found->point;
    hit.normal = graph.PolygonNormal(found->poly);
    hit.distance = glm::length(found->point - position);
    // One bit per area, in the form of the area masks: area 2 gives 1 << 2 = 4.
    hit.mask = poly ? static_cast<int32_t>(1u << poly->getArea()) : 0;
    hit.hit = true;
    return true;
}

bool NavigationSystem::FindClosestEdge(const glm::vec3& position, NavMeshHit& hit, int32_t areaMask) {
    hit = NavMeshHit{};
    // The edge of the piece itself: where the pieces of a grid meet, each one's face is an edge of
    // its own (what links between them are anchored to).
    Graph();
    // Graph() was called to bring m_PieceGraph up to date; its return value, the joined graph, is
    // not what is searched here.
    const NavGraph& pieces = m_PieceGraph;
    auto mapped = pieces.Nearest(position, areaMask);
    if (!mapped) {
        return false;
    }
    const NavMeshContent& content = *pieces.Meshes()[static_cast<size_t>(mapped->poly.mesh)];
    dtQueryFilter filter;
    // Flags are all accepted and the area is not tested, so a border between two areas is no edge.
    // `areaMask` just limits which polygon the search starts from.
    filter.setIncludeFlags(0xffff);
    const glm::vec3 size = content.BuildBounds().Size();
    // Twice the diagonal of the build box, so the search reaches across the whole piece. A cube of
    // 3 m has a diagonal of about 5.2 and gives about 10.4.
    const float radius = std::max(1.0f, glm::length(size) * 2.0f);
    float distance = 0.0f;
    glm::vec3 wall(0.0f);
    glm::vec3 normal(0.0f);
    // Detour reads and writes three floats in a row from each of these pointers, which a glm::vec3
    // provides from its x on.
    if (dtStatusFailed(content.Query()->findDistanceToWall(mapped->poly.ref, &mapped->point.x, radius,
                                                           &filter, &distance, &wall.x, &normal.x))) {
        return false;
    }
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    pieces.PolygonOf(mapped->poly, &tile, &poly);
    hit.position = wall;
    hit.normal = normal;
    hit.distance = distance;
    hit.mask = poly ? static_cast<int32_t>(1u << poly->getArea()) : 0;
    hit.hit = true;
    return true;
}

std::optional<glm::vec3> NavigationSystem::MapPosition(const glm::vec3& position, int32_t areaMask) {
    auto mapped = Graph().Nearest(position, areaMask);
    if (!mapped) {
        return std::nullopt;
    }
    return mapped->point;
}

const NavMeshTriangulation& NavigationSystem::CalculateTriangulation() {
    Graph();  // notices finished builds
    // Links do not raise m_MeshGeneration, so adding or removing one keeps the cached triangles.
    // The result is a reference to that cache and is overwritten when a later call finds changed
    // data.
    if (m_TriangulationGeneration == m_MeshGeneration) {
        return m_Triangulation;
    }
    NavMeshTriangulation result;
    std::unordered_map<VertexKey, int32_t, VertexKeyHash> welded;
    auto vertexIndex = [&](const float* v) {
        const VertexKey key{v[0], v[1], v[2]};
        // The vertex count is the index the vertex will get if it is new. For a known position
        // emplace changes nothing and gives back the earlier index.
        auto [it, added] = welded.emplace(key, static_cast<int32_t>(result.vertices.size()));
        if (added) {
            result.vertices.emplace_back(v[0], v[1], v[2]);
        }
        return it->second;
    };
    // Walks the pieces as they were built, not the joined meshes that paths are searched on.
    for (const DataEntry& entry : m_Data) {
        const auto& content = entry.data->Content();
        if (!content || !content->Mesh()) {
            continue;
        }
        const dtNavMesh& mesh = *content->Mesh();
        for (int t = 0; t < mesh.getMaxTiles(); ++t) {
            const dtMeshTile* tile = mesh.getTile(t);
            // Detour's tile array has a slot for every possible tile, and a slot not in use has no
            // header.
            if (!tile || !tile->header) {
                continue;
            }
            for (int p = 0; p < tile->header->polyCount; ++p) {
                const dtPoly& poly = tile->polys[p];
                // Off-mesh connections are polygons of another type with no surface to draw.
                if (poly.getType() != DT_POLYTYPE_GROUND || poly.vertCount < 3) {
                    continue;
                }
                const int32_t first = vertexIndex(&tile->verts[poly.verts[0] * 3]);
                int32_t previous = vertexIndex(&tile->verts[poly.verts[1] * 3]);
                // Detour polygons are convex, so a fan around the first vertex covers them.
                // Vertices a, b, c, d give (a, b, c) and (a, c, d), with one area entry for each
                // triangle.
                for (int v = 2; v < poly.vertCount; ++v) {
                    const int32_t next = vertexIndex(&tile->verts[poly.verts[v] * 3]);
                    result.indices.insert(result.indices.end(), {first, previous, next});
                    result.areas.push_back(poly.getArea());
                    previous = next;
                }
            }
        }
    }
    m_Triangulation = std::move(result);
    m_TriangulationGeneration = m_MeshGeneration;
    return m_Triangulation;
}

// Counts links as added, including those that found no ground to attach to. It may triangulate
// first if the data changed.
std::string NavigationSystem::Describe() {
    const NavMeshTriangulation& triangulation = CalculateTriangulation();
    return "data " + std::to_string(m_Data.size()) + " vertices " +
           std::to_string(triangulation.vertices.size()) + " triangles " +
           std::to_string(triangulation.indices.size() / 3) + " links " + std::to_string(m_Links.size());
}

// ---- agents ----------------------------------------------------------------------------------

void NavigationSystem::AddAgent(NavigationAgent* agent) {
    // Adding an agent twice keeps one entry, so it advances once a frame.
    if (std::find(m_Agents.begin(), m_Agents.end(), agent) != m_Agents.end()) {
        return;
    }
    // Keeps the list sorted by creation order, whatever order agents are added in: with 1 and 3
    // listed, agent 2 goes between them, and one that was removed returns to its old place.
    auto place = std::upper_bound(
        m_Agents.begin(), m_Agents.end(), agent,
        [](NavigationAgent* a, NavigationAgent* b) { return a->CreationSequence() < b->CreationSequence(); });
    m_Agents.insert(place, agent);
}

void NavigationSystem::RemoveAgent(NavigationAgent* agent) {
    m_Agents.erase(std::remove(m_Agents.begin(), m_Agents.end(), agent), m_Agents.end());
}

void NavigationSystem::AdvanceAgents() {
    const float dt = static_cast<float>(m_Device->GetClock().deltaTime);
    // An agent's step may add or remove agents, which would break a loop over m_Agents itself.
    // Agents added during the pass wait for the next frame.
    for (NavigationAgent* agent : std::vector<NavigationAgent*>(m_Agents)) {
        // An agent removed earlier in this pass may no longer exist, so its pointer is looked up
        // in the live list before it is used.
        if (std::find(m_Agents.begin(), m_Agents.end(), agent) != m_Agents.end()) {
            agent->Advance(dt);
        }
    }
}

}  // namespace platform
