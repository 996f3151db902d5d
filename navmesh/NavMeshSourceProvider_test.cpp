/*
 * Checks when source providers announce themselves and where their bounds come from, then how
 * source tags maintain the per-device lists that Collect reads. Each fixture makes its own device
 * current for the test, so events and lists are reached through that device. The provider fixture
 * counts announcements; the tag fixture builds objects with a chosen mix of mesh and terrain.
 */
#include "navmesh/NavMeshSourceProvider.h"

#include <gtest/gtest.h>

#include "navmesh/NavMeshSourceTag.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/navigation/Terrain.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Brightwarp::Navigation {
namespace {

class NavMeshSourceProviderTest : public ::testing::Test {
protected:
    // The events are per device, so a device must be current when they are subscribed to. The
    // members below are constructed before this body runs, which guarantees it.
    NavMeshSourceProviderTest() {
        NavMeshSourceProvider::OnProviderUpdated->Add([this](NavMeshSourceProvider*) { ++updated; });
        NavMeshSourceProvider::OnProviderRemoved->Add([this](NavMeshSourceProvider*) { ++removed; });
    }

    platform::Device device;
    // Declared after `device`, so it is constructed later and destroyed earlier than the device it
    // points to.
    platform::DeviceScope scope{&device};
    int updated = 0;
    int removed = 0;
};

TEST_F(NavMeshSourceProviderTest, OnlyANewVersionIsAnnouncedAndEveryDisableIsToo) {
    auto* provider = platform::Entity::Create("Piece")->AddComponent<NavMeshSourceProvider>();
    EXPECT_EQ(updated, 0) << "outside the editor enabling writes no version";
    struct Step {
        int32_t version;
        int updates;
    };
    // Starting from version 0: writing 0 changes nothing, 3 gives the first update, a repeated 3
    // none, and the smaller -2 the second.
    for (const Step& step : {Step{0, 0}, Step{3, 1}, Step{3, 1}, Step{-2, 2}}) {
        provider->SetVersion(step.version);
        EXPECT_EQ(provider->Version(), step.version);
        EXPECT_EQ(updated, step.updates) << step.version;
    }
    EXPECT_FALSE(provider->IsNavMeshBuilding()) << "no builder uses it";

    provider->SetEnabled(false);
    EXPECT_EQ(removed, 1) << "even with no builder using it";
    // Enabled again so that destroying the object disables it a second time, which brings the
    // count from 1 to 2.
    provider->SetEnabled(true);
    platform::DestroyImmediate(provider->entity());
    EXPECT_EQ(removed, 2);
}

TEST_F(NavMeshSourceProviderTest, InTheEditorEnablingRaisesTheVersion) {
    // Must be set before the component is added, because OnEnable reads it while AddComponent
    // runs.
    device.Application().isEditor = true;
    auto* provider = platform::Entity::Create("Piece")->AddComponent<NavMeshSourceProvider>();
    EXPECT_EQ(provider->Version(), 1);
    EXPECT_EQ(updated, 1);
}

TEST_F(NavMeshSourceProviderTest, BoundsComeFromTheFirstRendererOnTheObjectOrItsChildren) {
    platform::Entity* piece = platform::Entity::Create("Piece");
    piece->SetPosition({5, 0, 5});
    auto* provider = piece->AddComponent<NavMeshSourceProvider>();
    // Asked before a renderer exists, which also shows that the failed lookup does not stick once
    // the child gets one.
    EXPECT_EQ(provider->WorldBounds(), platform::Bounds(glm::vec3(5, 0, 5), glm::vec3(0.0f)));
    platform::Entity* child = platform::Entity::Create("Mesh", piece);
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalScale({2, 0.1f, 2});
    child->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
    child->AddComponent<platform::MeshRenderer>();
    const platform::Bounds bounds = provider->WorldBounds();
    // The parent's x of 5 plus the child's local 1 gives 6; the cube scaled by 2 is 2 wide.
    EXPECT_EQ(bounds.center, glm::vec3(6, 0, 5));
    EXPECT_NEAR(bounds.Size().x, 2.0f, 1e-5f);
    EXPECT_EQ(provider->MeshFilter(), nullptr) << "only the provider's own object's filter";
}

class NavMeshSourceTagTest : public ::testing::Test {
protected:
    platform::Entity* Tagged(const std::string& name, bool mesh, bool terrain) {
        platform::Entity* object = platform::Entity::Create(name);
        object->SetPosition({1, 2, 3});
        if (mesh) {
            object->AddComponent<platform::MeshFilter>(platform::Mesh::CreateCube());
        }
        if (terrain) {
            object->AddComponent<platform::Terrain>(std::make_shared<platform::TerrainData>(2, glm::vec3(1)));
        }
        // The tag comes last because its OnEnable lists the components it finds at that moment.
        object->AddComponent<NavMeshSourceTag>();
        return object;
    }

    platform::Device device;
    platform::DeviceScope scope{&device};
};

TEST_F(NavMeshSourceTagTest, CollectListsMeshesThenTerrainsAndSkipsWhatIsGone) {
    platform::Entity* both = Tagged("Both", true, true);
    platform::Entity* cleared = Tagged("Cleared", true, false);
    platform::Entity* mesh = Tagged("Mesh", true, false);
    // A rotation makes the later matrix comparison cover more than the position.
    mesh->SetEulerAngles({0, 90, 0});
    ASSERT_EQ(NavMeshSourceTag::m_Meshes->size(), 3u);
    ASSERT_EQ(NavMeshSourceTag::m_Terrains->size(), 1u);

    // The filter stays listed without a mesh, so Collect has to skip it itself.
    cleared->GetComponent<platform::MeshFilter>()->SetSharedMesh(nullptr);
    // Five leftover entries prove that Collect replaces the contents instead of appending.
    std::vector<platform::NavBuildSource> sources(5);
    NavMeshSourceTag::Collect(sources);
    // Two filters with a mesh plus one terrain.
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0].component.Get(), both->GetComponent<platform::MeshFilter>());
    EXPECT_EQ(sources[1].component.Get(), mesh->GetComponent<platform::MeshFilter>());
    EXPECT_EQ(sources[1].transform, mesh->LocalToWorldMatrix());
    EXPECT_EQ(sources[1].shape, platform::NavSourceShape::Mesh);
    EXPECT_EQ(sources[1].area, 0);
    const platform::NavBuildSource& ground = sources[2];
    EXPECT_EQ(ground.shape, platform::NavSourceShape::Terrain);
    EXPECT_EQ(ground.sourceTerrain, both->GetComponent<platform::Terrain>()->GetTerrainData());
    // The fourth column of a glm matrix holds the translation.
    EXPECT_EQ(ground.transform[3], glm::vec4(1, 2, 3, 1));
    EXPECT_FALSE(ground.component);

    // One tag had listed both a filter and a terrain, so disabling it shortens both lists.
    both->GetComponent<NavMeshSourceTag>()->SetEnabled(false);
    EXPECT_EQ(NavMeshSourceTag::m_Meshes->size(), 2u);
    EXPECT_TRUE(NavMeshSourceTag::m_Terrains->empty());
    platform::DestroyImmediate(mesh);
    NavMeshSourceTag::Collect(sources);
    // The only filter still listed is the one without a mesh, so nothing is collected.
    EXPECT_TRUE(sources.empty());

    // Another device keeps lists of its own.
    platform::Device other;
    // Run makes the other device current for the callback, so the same static names reach its
    // separate lists.
    other.Run([&] {
        EXPECT_TRUE(NavMeshSourceTag::m_Meshes->empty());
        Tagged("Elsewhere", true, false);
    });
    EXPECT_TRUE(NavMeshSourceTag::m_Meshes->size() == 1u) << "only the cleared filter is listed here";
}

}  // namespace
}  // namespace Brightwarp::Navigation
