/*
 * Tests the navigation debug views on test devices by counting and inspecting the objects each
 * view leaves behind. The shared fixture owns a device, makes it current and registers two plain
 * templates for the views to instantiate. A test typically builds a small floor, makes a view that
 * is already configured, steps the device so that a pass runs, and then checks counts, names and
 * colours. Where a test checks that scene objects are gone, it steps the device first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navmesh/NavMeshChunkLinkUtils.h"
#include "navmesh/NavMeshChunkedBuilderVisualizer.h"
#include "navmesh/NavMeshSeams.h"
#include "navmesh/RealTimeNavMesh.h"
#include "navmesh/ui/NavMeshAgentVizSpawner.h"
#include "navmesh/ui/NavMeshCreationParticlesGuide.h"
#include "navmesh/ui/NavMeshObjectAdder.h"
#include "navmesh/ui/NavMeshWireframeVisualizer.h"
#include "navmesh/ui/NavmeshLinkVisualizaer.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/NavFixtures.h"

namespace Brightwarp::Navigation {
namespace {

constexpr const char* kMarker = "NavViewsTest/Marker";
constexpr const char* kAgent = "NavViewsTest/Agent";

void RegisterViewTemplates() {
    // The marker is registered first and its presence stands for both templates, so a second call
    // returns before registering anything twice.
    if (platform::TemplateRegistry::Has(kMarker)) {
        return;
    }
    platform::TemplateRegistry::Register(kMarker, [] {
        platform::Entity* marker = platform::Entity::Create("Marker");
        marker->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
        // Without a renderer a marker would still be placed but not coloured, and MarkerColor
        // would have nothing to read.
        marker->AddComponent<platform::MeshRenderer>();
        return marker;
    });
    platform::TemplateRegistry::Register(kAgent, [] {
        platform::Entity* agent = platform::Entity::Create("Agent");
        agent->AddComponent<platform::NavigationAgent>();
        return agent;
    });
}

class NavViewsTest : public ::testing::Test {
protected:
    NavViewsTest() {
        // The settings must be in place before a floor is built, because the agent's radius
        // decides how far the mesh stays inside the floor's ends.
        nav.SetSettings(platform::testing::SmallAnimal());
        RegisterViewTemplates();
    }

    // A view set up by `setup` before it wakes (and, enabled, starts its first pass).
    template <class View, class Setup>
    View* Make(const std::string& name, Setup setup) {
        // Without the suspension the view could wake inside AddComponent, before its template name
        // and switches are filled in.
        device.SuspendWake();
        auto* view = platform::Entity::Create(name)->AddComponent<View>();
        setup(*view);
        device.ResumeWake();
        return view;
    }
    template <class View>
    View* Make(const std::string& name) {
        return Make<View>(name, [](View&) {});
    }
    // A floor over [minX, maxX] x [minZ, maxZ] with its top at `top`, built at once.
    platform::testing::BuiltData Floor(float minX, float minZ, float maxX, float maxZ, float top = 0.0f) {
        // The bounds are centred on the floor and one unit longer than it along x and z: a floor
        // from 0 to 2 passes 1 as the centre and 3 as the size.
        return platform::testing::BuildInline(nav,
                                              {platform::testing::FloorSource(minX, minZ, maxX, maxZ, top)},
                                              platform::Bounds({(minX + maxX) / 2, top, (minZ + maxZ) / 2},
                                                               {maxX - minX + 1, 2, maxZ - minZ + 1}));
    }
    // Keeps the order of the children, so a comparison with a list of names checks their order as
    // well.
    static std::vector<std::string> ChildNames(const platform::Entity& parent) {
        std::vector<std::string> names;
        for (const platform::Entity* child : parent.Children()) {
            names.push_back(child->Name());
        }
        return names;
    }
    // Reads through the mesh renderer without a null check, so the marker must come from a
    // template that has one.
    static platform::Color MarkerColor(const platform::Entity& marker) {
        return marker.GetComponent<platform::MeshRenderer>()->GetMaterial()->MainColor();
    }

    // The order of these three members matters: the device must exist before the scope makes it
    // current and before its navigation system is fetched. They are all ready when the constructor
    // body applies the settings.
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::NavigationSystem& nav = platform::NavigationSystem::Of(device);
};

// One triangle per corner triple, all walkable.
platform::NavMeshTriangulation Triangles(std::vector<glm::vec3> vertices, std::vector<int32_t> indices) {
    platform::NavMeshTriangulation triangulation;
    // The triangle count is taken before the indices are moved away below; six indices give two
    // triangles.
    triangulation.areas.assign(indices.size() / 3, platform::kNavWalkableArea);
    triangulation.vertices = std::move(vertices);
    triangulation.indices = std::move(indices);
    return triangulation;
}

TEST_F(NavViewsTest, TheChunkViewMarksThePairsAcrossItsFaces) {
    auto* view = Make<NavMeshChunkedBuilderVisualizer>("ChunkView");
    view->VisualizationPrefab = kMarker;
    // Only the +X edge gets a colour, so a marker for any other edge has to fall back to white.
    view->Colors = {{ChunkEdge::PositiveX, platform::Color::Blue()}};
    // Centre 1.5 and size 3 put the chunk's +X face at x = 3, where the two floors below meet.
    view->Initialize({1.5f, 1.5f, 1.5f}, {3, 3, 3});
    EXPECT_EQ(view->ColorForEdge(ChunkEdge::NegativeX), platform::Color::White()) << "no entry: white";

    // Floors whose mesh edges (an agent's radius inside their ends) lie 0.1 either side of the
    // chunk's +X face.
    Floor(0.5f, 0.5f, 3.0333f, 2.5f, 0.5f);
    Floor(3.0f, 0.5f, 5.5f, 2.5f, 0.5f);
    const platform::NavMeshTriangulation& triangulation = nav.CalculateTriangulation();
    view->UpdateVisualization(triangulation);
    // One pair fills three entries: the two end markers, then the line, whose name joins two
    // bracketed points with an arrow.
    ASSERT_GE(view->markers.size(), 3u);
    const platform::Entity& start = *view->markers[0];
    EXPECT_EQ(MarkerColor(start), platform::Color::Blue());
    EXPECT_EQ(MarkerColor(*view->markers[1]), platform::Color::White()) << "the opposite edge has no entry";
    const std::string& line = view->markers[2]->Name();
    EXPECT_NE(line.find(")->("), std::string::npos) << line;

    // Two searches that succeed and find nothing clear what was shown.
    view->UpdateVisualization(platform::NavMeshTriangulation());
    EXPECT_TRUE(view->markers.empty());
}

TEST_F(NavViewsTest, TheWireframeDrawsBoundarySidesReusesItsObjectsAndDropsTheSurplus) {
    auto* wireframe = Make<NavMeshWireframeVisualizer>("Wireframe", [](NavMeshWireframeVisualizer& view) {
        view.NavMeshPointVizPrefab = kMarker;
        view.OnlyDrawEdges = true;
    });
    // Four corners of a unit square. The test hands triangles and edge sets straight to Draw, so
    // the expected counts follow from these points alone and not from a built mesh.
    const glm::vec3 a{0, 0, 0}, b{1, 0, 0}, c{0, 0, 1}, d{1, 0, 1};
    NavMeshPointSet twoOnEdge;
    twoOnEdge.Add(a);
    twoOnEdge.Add(b);
    wireframe->Draw(Triangles({a, b, c}, {0, 1, 2}), twoOnEdge);
    ASSERT_EQ(wireframe->lineRenderers.size(), 1u) << "A-B only";
    EXPECT_EQ(wireframe->lineRenderers[0]->Name(), "NavMesh Line Renderer");
    EXPECT_EQ(wireframe->navMeshPointVisualizers.Count(), 2u) << "only corners on the boundary";

    NavMeshPointSet all;
    for (const glm::vec3& p : {a, b, c, d}) {
        all.Add(p);
    }
    // Two triangles cover the square and share the side B-C. Each draws its own three sides, 3 + 3
    // = 6, so the shared side is drawn twice, while the corners are pooled and come to 4.
    wireframe->Draw(Triangles({a, b, c, d}, {0, 1, 2, 1, 3, 2}), all);
    EXPECT_EQ(wireframe->lineRenderers.size(), 6u);
    EXPECT_EQ(wireframe->navMeshPointVisualizers.Count(), 4u) << "a shared corner gets one marker";
    const size_t children = wireframe->entity()->ChildCount();
    wireframe->Draw(Triangles({a, b, c, d}, {0, 1, 2, 1, 3, 2}), all);
    EXPECT_EQ(wireframe->entity()->ChildCount(), children) << "an unchanged mesh makes no new object";

    // A shrinking mesh loses its surplus from the end; the first objects are kept.
    platform::Entity* firstMarker = wireframe->navMeshPointVisualizers.Markers()[0].Get();
    wireframe->Draw(Triangles({a, b, c}, {0, 1, 2}), all);
    // Destroyed objects may stay in the child list until the device steps, so the step comes
    // before the children are counted.
    device.Step(0.01);
    EXPECT_EQ(wireframe->lineRenderers.size(), 3u);
    EXPECT_EQ(wireframe->navMeshPointVisualizers.Count(), 3u);
    EXPECT_EQ(wireframe->navMeshPointVisualizers.Markers()[0].Get(), firstMarker);
    // Three lines and three corner markers, all children of the view itself.
    EXPECT_EQ(wireframe->entity()->ChildCount(), 6);

    // The edge set still holds four points, but no triangle refers to them, so nothing is drawn
    // from it.
    wireframe->Draw(platform::NavMeshTriangulation(), all);
    device.Step(0.01);
    EXPECT_EQ(wireframe->entity()->ChildCount(), 0) << "an empty mesh leaves nothing";
}

TEST_F(NavViewsTest, TheWireframeOutlinesWholeTrianglesAndMarksJumps) {
    // The floor is built before the view is made, so the view's first pass already finds a mesh to
    // draw.
    Floor(0, 0, 2, 2);
    auto* wireframe = Make<NavMeshWireframeVisualizer>(
        "Wireframe", [](NavMeshWireframeVisualizer& view) { view.NavMeshPointVizPrefab = kMarker; });
    device.Step(0.01);  // enabled: its first pass
    ASSERT_FALSE(wireframe->lineRenderers.empty());
    // Four positions for three corners, because the outline returns to its starting point.
    EXPECT_EQ(wireframe->lineRenderers[0]->GetComponent<platform::LineRenderer>()->PositionCount(), 4);
    EXPECT_EQ(MarkerColor(*wireframe->navMeshPointVisualizers.Markers()[0]), platform::Color::Green());

    // Raises the path event by hand, so no agent or real path is needed. The start marker is added
    // before the end marker, which fixes the indices used below.
    NavMeshPlayerView::OnNavPathModified->Invoke({0.5f, 0, 0.5f}, {1.5f, 0, 1.5f});
    ASSERT_EQ(wireframe->jumpLinkVisualizers.size(), 2u);
    EXPECT_EQ(MarkerColor(*wireframe->jumpLinkVisualizers[0]), platform::Color::Yellow());
    EXPECT_FLOAT_EQ(wireframe->jumpLinkVisualizers[1]->Position().y, 0.03f);

    wireframe->SetEnabled(false);
    device.Step(0.01);
    EXPECT_TRUE(wireframe->lineRenderers.empty());
    EXPECT_EQ(wireframe->navMeshPointVisualizers.Count(), 0u);
    // Jump markers survive disabling, so the count stays at 2; a view that was still subscribed
    // would bring it to 4.
    NavMeshPlayerView::OnNavPathModified->Invoke({0, 0, 0}, {1, 0, 1});
    EXPECT_EQ(wireframe->jumpLinkVisualizers.size(), 2u) << "no longer listening";
}

// Answers the readiness question from a plain flag, so a test can change the answer between two
// steps.
struct ReadyPlayer : NavMeshPlayerView {
    bool ready = false;
    bool LocalPlayerIsReady() const override { return ready; }
};

TEST_F(NavViewsTest, TheCreationGuideStopsOnceThePlayerIsReady) {
    ReadyPlayer player;
    tessel::Seam<NavMeshPlayerView>::Set(player);
    // Some mesh has to exist while the player is not ready; otherwise the guide would have no
    // corners to paint and the later comparison would prove nothing.
    Floor(0, 0, 2, 2);
    auto* guide = Make<NavMeshCreationParticlesGuide>(
        "Guide", [](NavMeshCreationParticlesGuide& view) { view.NavMeshPointVizPrefab = kMarker; });
    device.Step(0.01);
    const size_t painted = guide->navMeshPointVisualizers.Count();
    EXPECT_GT(painted, 0u);
    player.ready = true;
    device.Advance(1.1);
    // This second floor would give a running guide more corners to paint, so an unchanged count
    // afterwards shows that it has ended, not merely that the mesh stayed the same.
    Floor(3, 0, 5, 2);
    device.Advance(2.5);
    EXPECT_EQ(guide->navMeshPointVisualizers.Count(), painted) << "the guide ended and left its markers";

    // The middle of the mesh: the vertex farthest from an edge.
    const glm::vec3 middle = guide->GetSpotInMiddleOfNavMesh();
    // Which vertex wins depends on how the floor is triangulated, so the spot is only required to
    // lie within 0.1 of the mesh.
    platform::NavMeshHit onMesh;
    EXPECT_TRUE(nav.SamplePosition(middle, onMesh, 0.1f, platform::kNavAllAreas));
    // The seam refers to a local object, as the later change of its flag relies on, so it must be
    // cleared before that object goes out of scope.
    tessel::Seam<NavMeshPlayerView>::Reset();
}

TEST_F(NavViewsTest, LinkMarkersComeAndGoWithTheirLinks) {
    auto* links = Make<NavmeshLinkVisualizaer>(
        "Links", [](NavmeshLinkVisualizaer& view) { view.LinkEndpointPrimitive = kMarker; });
    device.Step(0.01);
    platform::NavMeshLinkData data;
    data.endPosition = {1, 0, 0};
    platform::NavLinkHandle jump = nav.AddLink(data, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    // This link enters the navigation system without a creation event, so the view has no marker
    // for it and must not react when it is removed.
    platform::NavLinkHandle other = nav.AddLink(data, {0, 0, 1}, glm::quat(1, 0, 0, 0));
    RealTimeNavMesh::OnNavmeshLinkCreated->Invoke({0, 0, 0}, {1, 0, 0}, RealTimeNavMesh::JUMP_LINK_TYPE,
                                                  jump);
    ASSERT_EQ(ChildNames(*links->entity()), std::vector<std::string>{"Jump Link"});
    // The end markers hang below the link's own object, so the view has one direct child per link
    // and removing that child takes both markers with it.
    platform::Entity* link = links->entity()->GetChild(0);
    EXPECT_EQ(ChildNames(*link), (std::vector<std::string>{"Start", "End"}));
    auto* line = link->GetComponent<platform::LineRenderer>();
    EXPECT_EQ(line->GetMaterial()->MainColor(), platform::Color::Blue());
    EXPECT_EQ(line->GetMaterial()->ShaderName(), "Unlit/Color");

    RealTimeNavMesh::OnNavmeshLinkRemoved->Invoke(other);  // made before: ignored
    EXPECT_EQ(links->entity()->ChildCount(), 1);
    RealTimeNavMesh::OnNavmeshLinkRemoved->Invoke(jump);
    device.Step(0.01);
    EXPECT_EQ(links->entity()->ChildCount(), 0);
}

TEST_F(NavViewsTest, FreeAgentsShareOutTheVerticesAndTheRestKeepTheirDestinations) {
    Floor(0, 0, 2, 2);
    auto* spawner = Make<NavMeshAgentVizSpawner>("Agents", [](NavMeshAgentVizSpawner& view) {
        view.NavMeshPointVizPrefab = kAgent;
        view.AgentsToSpawn = 8;
        view.entity()->SetPosition({1, 0, 1});
    });
    device.Step(0.01);
    const size_t vertices = nav.CalculateTriangulation().vertices.size();
    // The subtraction 7 - vertices further down is unsigned and would wrap with more than 7
    // vertices, so the test stops here unless some agents are left over.
    ASSERT_LT(vertices, 7u) << "the floor needs fewer vertices than free agents";
    // The first agent takes the boundary point all eight share; the others are free.
    EXPECT_EQ(spawner->NavMeshPointVisualizers.size(), 7u);
    // The shared boundary point counts as one destination and each vertex as another. With 4
    // vertices that makes 5 destinations, and 7 - 4 = 3 free agents are left without a path.
    EXPECT_EQ(spawner->agentDestinations.size(), 1 + vertices);
    int waiting = 0;
    for (const auto& agent : spawner->NavMeshPointVisualizers) {
        waiting += agent->HasPath() ? 0 : 1;
    }
    EXPECT_EQ(waiting, static_cast<int>(7 - vertices)) << "agents without a vertex keep what they had";
    // With no agents to choose from the search gives null, so a caller must allow for that result.
    EXPECT_EQ(NavMeshAgentVizSpawner::findClosestAgent({}, {0, 0, 0}), nullptr);
}

TEST_F(NavViewsTest, TheObjectAdderPicksAmongItsTemplates) {
    auto* adder = Make<NavMeshObjectAdder>("Adder");
    platform::testing::LogCapture log;
    adder->AddRandomPrefab();
    EXPECT_TRUE(log.Contains("NavMeshObjectAdder: there are no templates to add"));
    EXPECT_TRUE(adder->addedObjects.empty());

    // A single template makes the pick certain whatever number is drawn, since any remainder by 1
    // is 0.
    adder->Prefabs = {kMarker};
    adder->RandomAddRange = {2, 0, 2};
    for (int i = 0; i < 5; ++i) {
        adder->AddRandomPrefab();
    }
    ASSERT_EQ(adder->addedObjects.size(), 5u);
    for (const auto& added : adder->addedObjects) {
        EXPECT_EQ(added->Name(), "Marker (Clone)");
        EXPECT_EQ(added->Parent(), nullptr);
        // Counts on the adder standing at x = 0, so that an object's position equals its random
        // offset.
        EXPECT_LE(std::abs(added->Position().x), 2.0f);
    }
    adder->Reset();
    device.Step(0.01);
    EXPECT_TRUE(adder->addedObjects.empty());
    // An empty list alone would not show that the objects are gone, so the scene is searched by
    // name as well.
    EXPECT_EQ(platform::FindEntity("Marker (Clone)"), nullptr);
}

}  // namespace
}  // namespace Brightwarp::Navigation

namespace Brightwarp::Navigation {
namespace {

// The link event is reached through a static member, yet the view on the second device must not
// hear an event raised while the first is current.
TEST(NavViewsDevices, ALinkOnOneDeviceIsShownOnlyThere) {
    RegisterViewTemplates();
    platform::Device first;
    platform::Device second;
    NavmeshLinkVisualizaer* shown[2] = {};
    platform::Device* devices[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        devices[i]->Run([&] {
            shown[i] = platform::Entity::Create("Links")->AddComponent<NavmeshLinkVisualizaer>();
            // No link has been announced yet, so the template can still be set after the view was
            // added.
            shown[i]->LinkEndpointPrimitive = kMarker;
        });
        devices[i]->Step(0.01);
    }
    first.Run([&] {
        platform::NavMeshLinkData data;
        data.endPosition = {1, 0, 0};
        platform::NavLinkHandle link =
            platform::NavigationSystem::Of(first).AddLink(data, {0, 0, 0}, glm::quat(1, 0, 0, 0));
        RealTimeNavMesh::OnNavmeshLinkCreated->Invoke({0, 0, 0}, {1, 0, 0}, RealTimeNavMesh::WALK_LINK_TYPE,
                                                      link);
    });
    // Each count is read with the view's own device current, as it was when the view was made.
    first.Run([&] { EXPECT_EQ(shown[0]->entity()->ChildCount(), 1); });
    second.Run([&] { EXPECT_EQ(shown[1]->entity()->ChildCount(), 0); });
}

}  // namespace
}  // namespace Brightwarp::Navigation
