// Navigation meshes of a small animal over furnished floors: builds on the worker (a 3 m chunk
// within a tenth of the 0.4 s a chunk rebuild may take, a 10 m room), the path and link queries a
// new goal of the rabbit needs, the point queries, swapping a finished build in, and the cached
// triangulation of a large mesh. The chunk grid on top: a link pass over 8 relinked chunks, an idle
// coordinator's frame, and closing a gap with a run-time link.
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "navmesh/NavMeshBuildCoordinator.h"
#include "navmesh/NavMeshChunkBuilder.h"
#include "navmesh/NavMeshSourceProvider.h"
#include "navmesh/RealTimeNavMesh.h"
#include "navmesh/testing/SeamFloors.h"
#include "navmesh/ui/NavMeshWireframeVisualizer.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavGraph.h"
#include "platform/navigation/NavigationData.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/NavFixtures.h"

namespace {

using namespace platform;

NavAgentSettings SmallAnimal(int32_t tileSize) {
    NavAgentSettings settings = platform::testing::SmallAnimal();
    settings.overrideTileSize = tileSize > 0;
    settings.tileSize = tileSize > 0 ? tileSize : NavAgentSettings::kDefaultTileSize;
    return settings;
}

NavBuildSource Box(const glm::vec3& center, const glm::vec3& size) {
    static const std::shared_ptr<const Mesh> cube = Mesh::CreateCube();
    NavBuildSource source;
    source.sourceMesh = cube;
    source.transform = glm::scale(glm::translate(glm::mat4(1.0f), center), size);
    return source;
}

// A floor with furniture every 1.5 m: tables (a top on four legs), low boxes and stools.
std::vector<NavBuildSource> FurnishedFloor(float minX, float minZ, float maxX, float maxZ) {
    std::vector<NavBuildSource> sources{
        Box({(minX + maxX) * 0.5f, -0.05f, (minZ + maxZ) * 0.5f}, {maxX - minX, 0.1f, maxZ - minZ})};
    int kind = 0;
    for (float x = minX + 0.75f; x < maxX; x += 1.5f) {
        for (float z = minZ + 0.75f; z < maxZ; z += 1.5f, ++kind) {
            switch (kind % 3) {
                case 0:
                    sources.push_back(Box({x, 0.72f, z}, {0.9f, 0.04f, 0.6f}));
                    for (float dx : {-0.4f, 0.4f}) {
                        for (float dz : {-0.25f, 0.25f}) {
                            sources.push_back(Box({x + dx, 0.35f, z + dz}, {0.05f, 0.7f, 0.05f}));
                        }
                    }
                    break;
                case 1:
                    sources.push_back(Box({x, 0.2f, z}, {0.7f, 0.4f, 0.5f}));
                    break;
                default:
                    sources.push_back(Box({x, 0.15f, z}, {0.35f, 0.3f, 0.35f}));
                    break;
            }
        }
    }
    return sources;
}

struct Room {
    Device device;
    DeviceScope scope{&device};
    NavigationSystem& nav = NavigationSystem::Of(device);
    std::shared_ptr<NavigationData> data = std::make_shared<NavigationData>();

    Room(const std::vector<NavBuildSource>& sources, const Bounds& bounds, int32_t tileSize) {
        nav.SetBuildCompletion(NavBuildCompletion::Inline);
        nav.UpdateNavMeshDataAsync(data, SmallAnimal(tileSize), sources, bounds);
        nav.AddNavMeshData(data);
    }
    // Another piece of data, joined to the others only by links.
    static void AddData(NavigationSystem& nav, const std::vector<NavBuildSource>& sources,
                        const Bounds& bounds) {
        auto more = std::make_shared<NavigationData>();
        nav.UpdateNavMeshDataAsync(more, SmallAnimal(32), sources, bounds);
        nav.AddNavMeshData(more);
    }
};

const Bounds kTenMetreRoom(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(10.0f, 3.0f, 10.0f));

void RunWorkerBuild(benchmark::State& state, const std::vector<NavBuildSource>& sources, const Bounds& bounds,
                    int32_t tileSize) {
    Device device;
    DeviceScope scope(&device);
    NavigationSystem& nav = NavigationSystem::Of(device);
    auto data = std::make_shared<NavigationData>();
    for (auto _ : state) {
        auto operation = nav.UpdateNavMeshDataAsync(data, SmallAnimal(tileSize), sources, bounds);
        while (!operation->IsDone()) {
            device.Step(0.0);
        }
    }
    state.counters["polygons"] = data->Content() ? data->Content()->PolygonCount() : 0;
    state.counters["tiles"] = data->Content() ? data->Content()->TileCount() : 0;
}

void BM_Build_ThreeMetreChunkOnTheWorker(benchmark::State& state) {
    RunWorkerBuild(state, FurnishedFloor(0, 0, 3, 3), Bounds(glm::vec3(1.5f), glm::vec3(3.0f)), 0);
}
BENCHMARK(BM_Build_ThreeMetreChunkOnTheWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Build_TenMetreRoomTiles32OnTheWorker(benchmark::State& state) {
    RunWorkerBuild(state, FurnishedFloor(-5, -5, 5, 5), kTenMetreRoom, 32);
}
BENCHMARK(BM_Build_TenMetreRoomTiles32OnTheWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Query_PathAcrossTheRoom(benchmark::State& state) {
    Room room(FurnishedFloor(-5, -5, 5, 5), kTenMetreRoom, 32);
    NavMeshPath path;
    for (auto _ : state) {
        room.nav.CalculatePath({-4.6f, 0.0f, -4.4f}, {4.4f, 0.0f, 4.6f}, kNavAllAreas, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["complete"] = path.status == NavPathStatus::PathComplete ? 1 : 0;
}
BENCHMARK(BM_Query_PathAcrossTheRoom)->Unit(benchmark::kMicrosecond);

void BM_Query_LinkThenPath(benchmark::State& state) {
    Room room(FurnishedFloor(-5, -5, 5, 5), kTenMetreRoom, 32);
    NavMeshPath path;
    NavMeshLinkData link;
    link.endPosition = {0.0f, 0.72f, 0.45f};  // onto the first table top
    link.width = 0.5f;
    link.area = kNavJumpArea;
    for (auto _ : state) {
        NavLinkHandle handle = room.nav.AddLink(link, {-4.25f, 0.0f, -4.7f}, glm::quat(1, 0, 0, 0));
        room.nav.CalculatePath({-2.0f, 0.0f, -2.0f}, {-4.25f, 0.76f, -4.25f}, kNavAllAreas, path);
        benchmark::DoNotOptimize(path.corners.data());
        state.PauseTiming();
        handle.Remove();
        state.ResumeTiming();
    }
    state.counters["crossings"] = static_cast<double>(path.crossings.size());
}
BENCHMARK(BM_Query_LinkThenPath)->Unit(benchmark::kMicrosecond);

void BM_Query_SamplePosition(benchmark::State& state) {
    Room room(FurnishedFloor(-5, -5, 5, 5), kTenMetreRoom, 32);
    NavMeshHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(room.nav.SamplePosition({0.3f, 0.2f, 0.9f}, hit, 0.3f, kNavAllAreas));
    }
}
BENCHMARK(BM_Query_SamplePosition)->Unit(benchmark::kMicrosecond);

void BM_Query_ClosestEdge(benchmark::State& state) {
    Room room(FurnishedFloor(-5, -5, 5, 5), kTenMetreRoom, 32);
    NavMeshHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(room.nav.FindClosestEdge({1.2f, 0.0f, 0.3f}, hit, kNavAllAreas));
    }
}
BENCHMARK(BM_Query_ClosestEdge)->Unit(benchmark::kMicrosecond);

void BM_SwapInAFinishedBuild(benchmark::State& state) {
    Room room(FurnishedFloor(0, 0, 3, 3), Bounds(glm::vec3(1.5f), glm::vec3(3.0f)), 0);
    room.nav.SetBuildCompletion(NavBuildCompletion::Held);
    const std::vector<NavBuildSource> sources = FurnishedFloor(0, 0, 3, 3);
    for (auto _ : state) {
        state.PauseTiming();
        room.nav.UpdateNavMeshDataAsync(room.data, SmallAnimal(0), sources,
                                        Bounds(glm::vec3(1.5f), glm::vec3(3.0f)));
        state.ResumeTiming();
        room.nav.ReleaseHeldBuilds();
        benchmark::DoNotOptimize(room.nav.MapPosition({1.0f, 0.0f, 1.0f}));
    }
}
BENCHMARK(BM_SwapInAFinishedBuild)->Unit(benchmark::kMicrosecond);

// Stepping stones every 0.6 m over a square of 2 * half metres around `center`: each top is a
// polygon of its own, so the mesh has about 11 vertices a square metre (over 100k at half = 48).
std::shared_ptr<NavigationData> AddSteppingStones(NavigationSystem& nav, const glm::vec3& center,
                                                  float half) {
    std::vector<NavBuildSource> sources;
    for (float x = -half + 0.3f; x < half; x += 0.6f) {
        for (float z = -half + 0.3f; z < half; z += 0.6f) {
            sources.push_back(Box(center + glm::vec3(x, 0.05f, z), {0.4f, 0.1f, 0.4f}));
        }
    }
    NavAgentSettings settings = SmallAnimal(64);
    settings.voxelSize = 0.05f;
    settings.minRegionArea = 0.0f;
    const NavBuildCompletion before = nav.GetBuildCompletion();
    nav.SetBuildCompletion(NavBuildCompletion::Inline);
    auto data = std::make_shared<NavigationData>();
    nav.UpdateNavMeshDataAsync(
        data, settings, sources,
        Bounds(center + glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(2.0f * half, 2.0f, 2.0f * half)));
    nav.SetBuildCompletion(before);
    nav.AddNavMeshData(data);
    return data;
}

void BM_CachedTriangulationOfALargeMesh(benchmark::State& state) {
    Device device;
    DeviceScope scope(&device);
    NavigationSystem& nav = NavigationSystem::Of(device);
    AddSteppingStones(nav, glm::vec3(0.0f), 48.0f);
    const size_t vertices = nav.CalculateTriangulation().vertices.size();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&nav.CalculateTriangulation());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_CachedTriangulationOfALargeMesh)->Unit(benchmark::kNanosecond);

// ---- the chunk grid and run-time links ----

constexpr const char* kBenchChunk = "BenchNavMeshChunk";

// Scene objects for build sources made by Box: a mesh and a renderer placed by the source's matrix.
void AddAsSceneObjects(const std::vector<NavBuildSource>& sources) {
    for (const NavBuildSource& source : sources) {
        Entity* object = Entity::Create("Furniture");
        object->SetPosition(glm::vec3(source.transform[3]));
        object->SetLocalScale({source.transform[0][0], source.transform[1][1], source.transform[2][2]});
        object->AddComponent<MeshFilter>(Mesh::CreateCube());
        object->AddComponent<MeshRenderer>();
    }
}

// A coordinator over a furnished floor of chunksX x chunksZ chunks of 3 m with its top at y = 0.5,
// each chunk announced by a small provider of its own and built once.
struct ChunkGrid {
    Device device;
    DeviceScope scope{&device};
    NavigationSystem& nav = NavigationSystem::Of(device);
    Brightwarp::Navigation::NavMeshBuildCoordinator* coordinator = nullptr;

    ChunkGrid(int chunksX, int chunksZ) {
        Log::SetStderrEnabled(false);
        if (!TemplateRegistry::Has(kBenchChunk)) {
            TemplateRegistry::Register(kBenchChunk, [] {
                Entity* chunk = Entity::Create("Chunk");
                chunk->AddComponent<NavigationSurface>();
                chunk->AddComponent<Brightwarp::Navigation::NavMeshChunkBuilder>();
                return chunk;
            });
        }
        nav.SetSettings(platform::testing::SmallAnimal());
        nav.SetBuildCompletion(NavBuildCompletion::Inline);
        coordinator =
            Entity::Create("Coordinator")->AddComponent<Brightwarp::Navigation::NavMeshBuildCoordinator>();
        coordinator->BuilderPrefab = kBenchChunk;
        std::vector<NavBuildSource> floor = FurnishedFloor(0, 0, 3.0f * chunksX, 3.0f * chunksZ);
        for (NavBuildSource& source : floor) {
            source.transform[3].y += 0.5f;
        }
        AddAsSceneObjects(floor);
        for (int x = 0; x < chunksX; ++x) {
            for (int z = 0; z < chunksZ; ++z) {
                Entity* marker = Entity::Create("Piece");
                marker->SetPosition({3.0f * x + 1.5f, 0.45f, 3.0f * z + 1.5f});
                marker->SetLocalScale({2.0f, 0.1f, 2.0f});
                marker->AddComponent<MeshRenderer>();
                marker->AddComponent<Brightwarp::Navigation::NavMeshSourceProvider>()->SetVersion(1);
            }
        }
        device.Advance(0.5);
        coordinator->RunLinkPass();
    }
    ~ChunkGrid() { Log::SetStderrEnabled(true); }
};

void BM_LinkPass_EightRelinkedChunks(benchmark::State& state) {
    ChunkGrid grid(4, 2);
    // Other navigation data far off makes up the rest of the whole mesh's vertices.
    AddSteppingStones(grid.nav, {200.0f, 0.0f, 0.0f}, static_cast<float>(state.range(0)));
    const size_t vertices = grid.nav.CalculateTriangulation().vertices.size();
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& [id, builder] : grid.coordinator->Builders()) {
            builder->linkVersion = -1;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(grid.coordinator->RunLinkPass());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["links"] = static_cast<double>(grid.nav.LinkCount());
}
// Half sizes of the stones' square: a whole mesh of about 10k and 100k vertices.
BENCHMARK(BM_LinkPass_EightRelinkedChunks)->Arg(14)->Arg(48)->Unit(benchmark::kMillisecond);

void BM_IdleCoordinatorFrame_ThirtyChunks(benchmark::State& state) {
    ChunkGrid grid(6, 5);
    for (auto _ : state) {
        grid.device.Step(1.0 / 72.0);
    }
    state.counters["chunks"] = static_cast<double>(grid.coordinator->Builders().Count());
}
BENCHMARK(BM_IdleCoordinatorFrame_ThirtyChunks)->Unit(benchmark::kMicrosecond);

void BM_CreatePathAndLinks_AcrossALevelGap(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Room room(FurnishedFloor(-5, -5, 0, 5), kTenMetreRoom, 32);
    Room::AddData(room.nav, FurnishedFloor(0.1f, -5, 5, 5), kTenMetreRoom);
    auto* links = Entity::Create("RealTimeNavMesh")->AddComponent<Brightwarp::Navigation::RealTimeNavMesh>();
    NavLinkHandle made;
    Brightwarp::Navigation::RealTimeNavMesh::OnNavmeshLinkCreated->Add(
        [&made](glm::vec3, glm::vec3, int32_t, NavLinkHandle link) { made = link; });
    for (auto _ : state) {
        links->CreatePathAndLinks({-4.6f, 0.0f, -4.4f}, {4.4f, 0.0f, 4.6f});
        state.PauseTiming();
        made.Remove();
        state.ResumeTiming();
    }
    NavMeshPath path;
    links->CreatePathAndLinks({-4.6f, 0.0f, -4.4f}, {4.4f, 0.0f, 4.6f});
    room.nav.CalculatePath({-4.6f, 0.0f, -4.4f}, {4.4f, 0.0f, 4.6f}, kNavAllAreas, path);
    state.counters["complete"] = path.status == NavPathStatus::PathComplete ? 1 : 0;
    Log::SetStderrEnabled(true);
}
BENCHMARK(BM_CreatePathAndLinks_AcrossALevelGap)->Unit(benchmark::kMicrosecond);

// Paths over the chunk grid beside Detour's own three calls on one plain build of the same boxes,
// with the same agent, start and goal: the home floors (across a chunk face) and the tiles floor
// (round a wall with a door). The chunked benchmark's "ratio" is its time over Detour's, both
// measured in the same run.
using Brightwarp::Navigation::testing::SeamFloors;

SeamFloors Floors(int64_t which) {
    return which == 0 ? Brightwarp::Navigation::testing::HomeFloors()
                      : Brightwarp::Navigation::testing::TileFloors();
}
std::pair<glm::vec3, glm::vec3> Walk(const SeamFloors& floors) {
    return floors.name == "home" ? floors.walks[0] : floors.walks.back();
}

// Detour on one build: the nearest polygons of both ends, the corridor, the corners.
class PlainDetour {
public:
    explicit PlainDetour(const SeamFloors& floors)
        : m_Content(Brightwarp::Navigation::testing::BuildPlain(floors)) {
        m_Query.init(m_Content->Mesh(), 4096);
        m_Filter.setIncludeFlags(0xffff);
        m_Extents = NavGraph::AgentExtents(m_Content->Settings());
    }
    int Path(const glm::vec3& from, const glm::vec3& to) {
        dtPolyRef start = 0;
        dtPolyRef end = 0;
        glm::vec3 startPoint;
        glm::vec3 endPoint;
        m_Query.findNearestPoly(&from.x, &m_Extents.x, &m_Filter, &start, &startPoint.x);
        m_Query.findNearestPoly(&to.x, &m_Extents.x, &m_Filter, &end, &endPoint.x);
        int polys = 0;
        m_Query.findPath(start, end, &startPoint.x, &endPoint.x, &m_Filter, m_Polys, &polys, kMostPolys);
        int corners = 0;
        m_Query.findStraightPath(&startPoint.x, &endPoint.x, m_Polys, polys, m_Corners, nullptr, nullptr,
                                 &corners, kMostPolys, 0);
        return corners;
    }

private:
    static constexpr int kMostPolys = 256;
    std::shared_ptr<const NavMeshContent> m_Content;
    dtNavMeshQuery m_Query;
    dtQueryFilter m_Filter;
    glm::vec3 m_Extents{0.0f};
    dtPolyRef m_Polys[kMostPolys];
    float m_Corners[kMostPolys * 3];
};

struct ChunkedFloors {
    Device device;
    DeviceScope scope{&device};
    NavigationSystem& nav = NavigationSystem::Of(device);
    explicit ChunkedFloors(const SeamFloors& floors) {
        nav.SetSettings(platform::testing::SmallAnimal());
        Brightwarp::Navigation::testing::BuildChunked(device, floors);
    }
};

template <typename F>
double MicrosecondsEach(int count, F query) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        query();
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
           count;
}

void BM_Query_ChunkedPath(benchmark::State& state) {
    Log::SetStderrEnabled(false);  // the link pass's progress lines
    const SeamFloors floors = Floors(state.range(0));
    ChunkedFloors chunked(floors);
    PlainDetour detour(floors);
    const auto [from, to] = Walk(floors);
    NavMeshPath path;
    for (auto _ : state) {
        chunked.nav.CalculatePath(from, to, kNavAllAreas, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    // Rounds of 2,000 queries each, taken in turn; the quickest round of each side counts, as a round
    // the machine's other work broke into says nothing of the query.
    constexpr int kSideBySide = 2000;
    constexpr int kRounds = 9;
    double ours = 1e30;
    double theirs = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        ours = std::min(ours, MicrosecondsEach(kSideBySide, [&] {
                            chunked.nav.CalculatePath(from, to, kNavAllAreas, path);
                        }));
        theirs = std::min(
            theirs, MicrosecondsEach(kSideBySide, [&] { benchmark::DoNotOptimize(detour.Path(from, to)); }));
    }
    state.counters["ratio"] = ours / theirs;
    state.counters["detour_us"] = theirs;
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["complete"] = path.status == NavPathStatus::PathComplete ? 1 : 0;
    state.SetLabel(floors.name);
    Log::SetStderrEnabled(true);
}
BENCHMARK(BM_Query_ChunkedPath)->ArgName("home")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Query_ChunkedPath)->ArgName("tiles")->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Query_DetourPath(benchmark::State& state) {
    const SeamFloors floors = Floors(state.range(0));
    PlainDetour detour(floors);
    const auto [from, to] = Walk(floors);
    int corners = 0;
    for (auto _ : state) {
        corners = detour.Path(from, to);
        benchmark::DoNotOptimize(corners);
    }
    state.counters["corners"] = corners;
    state.SetLabel(floors.name);
}
BENCHMARK(BM_Query_DetourPath)->ArgName("home")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Query_DetourPath)->ArgName("tiles")->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// ---- the navigation debug views ----

// One pass of the boundary wireframe over stepping stones of about 10k triangles, every corner on
// the boundary (three red sides a triangle), once its lines and markers exist. It runs once a
// second, so a pass within 2 ms keeps the home frame's median at its goal. Arg 0: the mesh is
// unchanged since the last pass (the usual case); arg 1: it changed, so every vertex's closest edge
// is asked again and every line and marker set again.
void BM_WireframePass_OnlyEdges(benchmark::State& state) {
    Device device;
    DeviceScope scope(&device);
    NavigationSystem& nav = NavigationSystem::Of(device);
    AddSteppingStones(nav, glm::vec3(0.0f), 21.0f);
    if (!platform::TemplateRegistry::Has("Bench/NavMarker")) {
        platform::TemplateRegistry::Register("Bench/NavMarker", [] {
            platform::Entity* marker = platform::Entity::Create("Marker");
            marker->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
            marker->AddComponent<platform::MeshRenderer>();
            return marker;
        });
    }
    device.SuspendWake();
    auto* wireframe = platform::Entity::Create("Wireframe")
                          ->AddComponent<Brightwarp::Navigation::NavMeshWireframeVisualizer>();
    wireframe->OnlyDrawEdges = true;
    wireframe->NavMeshPointVizPrefab = "Bench/NavMarker";
    wireframe->SetEnabled(false);
    device.ResumeWake();
    wireframe->DrawPass();
    const bool changed = state.range(0) == 1;
    for (auto _ : state) {
        if (changed) {
            state.PauseTiming();
            nav.AddNavMeshData(std::make_shared<NavigationData>()).Remove();  // the mesh moves on
            state.ResumeTiming();
        }
        wireframe->DrawPass();
    }
    state.counters["triangles"] = static_cast<double>(nav.CalculateTriangulation().areas.size());
    state.counters["lines"] = static_cast<double>(wireframe->lineRenderers.size());
}
BENCHMARK(BM_WireframePass_OnlyEdges)->ArgName("changed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
