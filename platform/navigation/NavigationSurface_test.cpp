/*
 * Checks that surfaces collect the right geometry and that the meshes they build meet at a shared
 * face. The fixture sets the agent settings and makes builds finish inline, so data can be added
 * and queried straight after UpdateNavMesh. Slab makes visible boxes and Surface makes cubic
 * volumes 3 m wide; the tests combine them and read the results from the navigation system or from
 * CollectSources.
 */
#include "platform/navigation/NavigationSurface.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/navigation/NavigationData.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/NavFixtures.h"

namespace platform {
namespace {

class NavigationSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        NavAgentSettings animal = testing::SmallAnimal();
        nav.SetSettings(animal);
        // Inline builds run inside the update call, so the returned operation is already done and
        // no frames have to be stepped.
        nav.SetBuildCompletion(NavBuildCompletion::Inline);
    }

    // The cube mesh is stretched by the entity's scale, so `size` is the slab's full size. A
    // centre at y = -0.05 with height 0.1 puts the walkable top at y = 0.
    Entity* Slab(const std::string& name, const glm::vec3& center, const glm::vec3& size,
                 Entity* parent = nullptr) {
        Entity* slab = Entity::Create(name, parent);
        slab->SetPosition(center);
        slab->SetLocalScale(size);
        slab->AddComponent<MeshFilter>(Mesh::CreateCube());
        slab->AddComponent<MeshRenderer>();
        return slab;
    }

    // The entity itself stays where it was created, and the volume is placed through the surface's
    // own centre.
    NavigationSurface* Surface(const glm::vec3& center) {
        Entity* owner = Entity::Create("Surface");
        auto* surface = owner->AddComponent<NavigationSurface>();
        surface->SetCenter(center);
        surface->SetSize(glm::vec3(3.0f));
        return surface;
    }

    Device device;
    DeviceScope scope{&device};
    NavigationSystem& nav = NavigationSystem::Of(device);
};

TEST_F(NavigationSurfaceTest, NeighbouringVolumesMeetOnTheSharedFaceAndAreWalkedAcrossAsOne) {
    Slab("Floor", {3.0f, -0.05f, 0.0f}, {6.0f, 0.1f, 2.0f});
    // The volumes span x = 0 to 3 and x = 3 to 6, and together they cover the length of the one
    // floor slab.
    NavigationSurface* left = Surface({1.5f, 0.5f, 0.0f});
    NavigationSurface* right = Surface({4.5f, 0.5f, 0.0f});
    EXPECT_EQ(left->WorldVolumeBounds().Max().x, 3.0f);
    auto leftData = std::make_shared<NavigationData>();
    auto rightData = std::make_shared<NavigationData>();
    ASSERT_TRUE(left->UpdateNavMesh(leftData)->IsDone());
    ASSERT_TRUE(right->UpdateNavMesh(rightData)->IsDone());
    nav.AddNavMeshData(leftData);
    nav.AddNavMeshData(rightData);

    // The meshes reach the face at x = 3 (not eroded there), and the floor's real end at x = 6 is.
    for (float x : {2.99f, 3.01f}) {
        SCOPED_TRACE(x);
        NavMeshHit edge;
        ASSERT_TRUE(nav.FindClosestEdge({x, 0.0f, 0.0f}, edge, kNavAllAreas));
        EXPECT_NEAR(edge.position.x, 3.0f, 1e-3f);
        ASSERT_TRUE(nav.FindClosestEdge(edge.position, edge, kNavAllAreas));
        EXPECT_NEAR(edge.distance, 0.0f, 1e-4f);
    }
    NavMeshHit end;
    ASSERT_TRUE(nav.FindClosestEdge({5.8f, 0.0f, 0.0f}, end, kNavAllAreas));
    // The slab ends at x = 6 with nothing beyond it, so here the mesh stops about 0.1 m short.
    EXPECT_NEAR(end.position.x, 5.9f, 0.04f);
    size_t onFace = 0;
    for (const glm::vec3& v : nav.CalculateTriangulation().vertices) {
        onFace += std::abs(v.x - 3.0f) < 1e-3f ? 1 : 0;
    }
    EXPECT_GE(onFace, 4u) << "both sides have boundary vertices on the face";

    // Volumes side by side are cells of one grid: a path crosses their face without a link.
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath({1.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, kNavAllAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::PathComplete);
    // Two corners are just the start and the goal: the way over the face is straight, with no
    // extra corner at x = 3.
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavigationSurfaceTest, CollectsByModeLayerAndGeometry) {
    NavigationSurface* surface = Surface({0.0f, 0.5f, 0.0f});
    Entity* child = Slab("Child", {0.0f, 0.0f, 0.0f}, {1.0f, 0.1f, 1.0f}, surface->entity());
    // Its near side is at x = 19.5 while the volume ends at x = 1.5, so it is found when all
    // objects are collected and left out in Volume mode.
    Slab("Far", {20.0f, 0.0f, 0.0f}, {1.0f, 0.1f, 1.0f});
    Entity* hidden = Slab("OtherLayer", {0.5f, 0.0f, 0.5f}, {1.0f, 0.1f, 1.0f});
    hidden->SetLayer(3);
    Entity* solid = Entity::Create("Solid");
    // The slabs have no collider, and this entity and the trigger have no mesh, so each geometry
    // mode sees its own set of entities.
    solid->AddComponent<BoxCollider>(glm::vec3(1.0f, 0.1f, 1.0f));
    Entity* trigger = Entity::Create("Trigger");
    trigger->AddComponent<BoxCollider>(glm::vec3(1.0f))->SetIsTrigger(true);

    // One setup of the surface's collection fields, with the names of the sources it should give.
    struct Case {
        const char* name;
        NavCollectObjects objects;
        NavCollectGeometry geometry;
        int32_t layers;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"all meshes",
         NavCollectObjects::All,
         NavCollectGeometry::RenderMeshes,
         -1,
         {"Child", "Far", "OtherLayer"}},
        {"meshes in the volume",
         NavCollectObjects::Volume,
         NavCollectGeometry::RenderMeshes,
         -1,
         {"Child", "OtherLayer"}},
        {"layer mask", NavCollectObjects::Volume, NavCollectGeometry::RenderMeshes, ~(1 << 3), {"Child"}},
        {"children", NavCollectObjects::Children, NavCollectGeometry::RenderMeshes, -1, {"Child"}},
        {"solid colliders", NavCollectObjects::All, NavCollectGeometry::PhysicsColliders, -1, {"Solid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One surface serves all the cases, since CollectSources reads these fields anew on every
        // call.
        surface->m_CollectObjects = c.objects;
        surface->m_UseGeometry = c.geometry;
        surface->m_LayerMask = c.layers;
        std::vector<std::string> names;
        for (const NavBuildSource& source : surface->CollectSources()) {
            ASSERT_TRUE(source.component);
            names.push_back(source.component->Name());
        }
        // The lists are compared in order, so the sources have to come in the order in which the
        // entities were made.
        EXPECT_EQ(names, c.expected);
    }
    // Sources are equal when all their fields are.
    surface->m_CollectObjects = NavCollectObjects::Children;
    EXPECT_EQ(surface->CollectSources(), surface->CollectSources());
    (void)child;
}

}  // namespace
}  // namespace platform
