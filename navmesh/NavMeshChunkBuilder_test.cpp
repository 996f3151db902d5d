/*
 * Puts chunk builders on a test device and checks when they rebuild, what they report and what
 * they leave behind. The fixture writes the arguments of the two static events into `started` and
 * `rebuilt`, and the tests read rebuild counts and versions from those vectors. Builds are held by
 * default: a test waits until one runs, looks at the builder or changes a provider, then releases
 * it. Tests that need just the result switch to inline builds before they create a builder. The
 * last test needs no device, since LinkEnds is pure geometry.
 */
#include "navmesh/NavMeshChunkBuilder.h"

#include <gtest/gtest.h>

#include "navmesh/NavMeshSourceProvider.h"
#include "navmesh/testing/ChunkGridFixture.h"
#include "platform/testing/LogCapture.h"

namespace Brightwarp::Navigation {
namespace {

class NavMeshChunkBuilderTest : public testing::ChunkGridFixture {
protected:
    NavMeshChunkBuilderTest() {
        // A held build runs until ReleaseHeldBuilds, which gives a test the time to observe a
        // builder in the middle of a rebuild.
        nav.SetBuildCompletion(platform::NavBuildCompletion::Held);
        NavMeshChunkBuilder::OnChunkRebuildStarted->Add(
            [this](NavMeshChunkBuilder* who, int32_t version) { started.emplace_back(who, version); });
        NavMeshChunkBuilder::OnChunkRebuilt->Add(
            [this](NavMeshChunkBuilder* who, int32_t steps) { rebuilt.emplace_back(who, steps); });
    }

    NavMeshChunkBuilder* Builder(const glm::ivec3& id, NavMeshSourceProvider* provider) {
        platform::Entity* object = platform::Entity::Create("Chunk");
        // The builder works through the surface on its own object, so the surface is there before
        // Initialize.
        object->AddComponent<platform::NavigationSurface>();
        auto* builder = object->AddComponent<NavMeshChunkBuilder>();
        // Boxes of side 3 laid edge to edge: id (1, 0, 0) gives the centre (4.5, 1.5, 1.5), so
        // that box spans x from 3 to 6 and shares the face x = 3 with box (0, 0, 0).
        builder->Initialize(id, (glm::vec3(id) + 0.5f) * 3.0f, glm::vec3(3.0f), provider);
        return builder;
    }

    // Steps physics steps until a build is running, holds it for `waits` more, then releases it.
    void HoldAndRelease(int waits) {
        // The limit of 100 steps turns a build that never starts into a failed assertion instead
        // of an endless loop.
        for (int i = 0; i < 100 && nav.RunningBuilds() == 0; ++i) {
            Steps(1);
        }
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_GT(nav.RunningBuilds(), 0u);
        // The step that started the build counts as the first wait. With `waits` = 3 that is 1
        // step, 2 more here and 1 after the release, the 4 steps the first test expects.
        Steps(waits - 1);
        nav.ReleaseHeldBuilds();
        Steps(1);
    }

    std::vector<std::pair<NavMeshChunkBuilder*, int32_t>> started;
    std::vector<std::pair<NavMeshChunkBuilder*, int32_t>> rebuilt;
};

TEST_F(NavMeshChunkBuilderTest, VersionsCountRebuildsAndARaiseDuringOneCountsAsBuilt) {
    NavMeshSourceProvider* provider = Floor("Floor", 0.5f, 0.5f, 2.5f, 2.5f);
    NavMeshChunkBuilder* builder = Builder({0, 0, 0}, provider);
    EXPECT_TRUE(builder->NeedsBuilding()) << "a provider recorded at -1 needs a first build";
    EXPECT_EQ(provider->Clients().size(), 1u);

    HoldAndRelease(3);
    ASSERT_EQ(started.size(), 1u);
    // The start event carries the version from before the rebuild, so the first one reports -1
    // although buildVersion is 0 once it ends.
    EXPECT_EQ(started[0].second, -1);
    ASSERT_EQ(rebuilt.size(), 1u);
    EXPECT_EQ(rebuilt[0], std::make_pair(builder, 4)) << "three waits: k + 1 steps";
    EXPECT_EQ(builder->buildVersion, 0);
    EXPECT_EQ(builder->linkVersion, -1) << "its links are out of date";
    EXPECT_EQ(builder->BuiltVersionOf(provider), 0);
    EXPECT_GT(nav.CalculateTriangulation().vertices.size(), 0u);

    device.Advance(1.0);
    EXPECT_EQ(started.size(), 1u) << "nothing changed";

    provider->SetVersion(1);
    HoldAndRelease(1);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].second, 0);
    provider->SetVersion(2);
    HoldAndRelease(1);
    EXPECT_EQ(started.size(), 3u);

    // A raise while the build runs is part of that build.
    provider->SetVersion(3);
    // The same wait as in HoldAndRelease but without the release, so the checks below see a
    // running build.
    for (int i = 0; i < 100 && nav.RunningBuilds() == 0; ++i) {
        Steps(1);
    }
    EXPECT_TRUE(builder->IsBusy());
    EXPECT_TRUE(provider->IsNavMeshBuilding());
    // The last finished build included version 2 and the provider is at 3, yet a running build
    // already answers for that difference.
    EXPECT_FALSE(builder->NeedsBuilding());
    provider->SetVersion(4);
    nav.ReleaseHeldBuilds();
    Steps(1);
    EXPECT_EQ(builder->buildVersion, 3);
    // The build started for version 3 but is recorded with 4, so no fifth rebuild follows.
    // buildVersion counts rebuilds, not provider versions: the fourth one takes it from 2 to 3.
    EXPECT_EQ(builder->BuiltVersionOf(provider), 4);
    device.Advance(1.0);
    EXPECT_EQ(started.size(), 4u);
    EXPECT_EQ(rebuilt.size(), 4u);
}

TEST_F(NavMeshChunkBuilderTest, AnInlineBuildTakesOneStep) {
    nav.SetBuildCompletion(platform::NavBuildCompletion::Inline);
    NavMeshChunkBuilder* builder = Builder({0, 0, 0}, Floor("Floor", 0.5f, 0.5f, 2.5f, 2.5f));
    Steps(2);
    ASSERT_EQ(rebuilt.size(), 1u);
    EXPECT_EQ(rebuilt[0], std::make_pair(builder, 1));
}

TEST_F(NavMeshChunkBuilderTest, AnyProviderRemovalRebuildsEveryBuilderOnce) {
    nav.SetBuildCompletion(platform::NavBuildCompletion::Inline);
    NavMeshSourceProvider* first = Floor("First", 0.5f, 0.5f, 2.5f, 2.5f);
    NavMeshSourceProvider* second = Floor("Second", 3.5f, 0.5f, 5.5f, 2.5f);
    // No builder registers this provider, so a rebuild after its removal can't come from a
    // builder's own list.
    NavMeshSourceProvider* unused = Floor("Unused", 10.0f, 10.0f, 11.0f, 11.0f);
    NavMeshChunkBuilder* left = Builder({0, 0, 0}, first);
    NavMeshChunkBuilder* right = Builder({1, 0, 0}, second);
    device.Advance(0.5);
    ASSERT_EQ(rebuilt.size(), 2u);

    // Disabling counts as a removal. Two first builds and one more for each builder make 4.
    unused->SetEnabled(false);
    device.Advance(1.0);
    EXPECT_EQ(rebuilt.size(), 4u);
    EXPECT_EQ(left->buildVersion, 1);
    EXPECT_EQ(right->buildVersion, 1);

    // A builder that hears of its own provider's removal forgets it.
    platform::Destroy(second->entity());
    device.Advance(1.0);
    // An empty result differs from -1, which would mean registered but not yet built.
    EXPECT_FALSE(right->BuiltVersionOf(second).has_value());
    EXPECT_EQ(right->buildVersion, 2);
    EXPECT_EQ(left->buildVersion, 2);
}

TEST_F(NavMeshChunkBuilderTest, SecondInitializeIsRefusedAndOwnedPointsAreThoseInTheBox) {
    NavMeshSourceProvider* provider = Floor("Floor", 0.5f, 0.5f, 2.5f, 2.5f);
    NavMeshChunkBuilder* builder = Builder({0, 0, 0}, provider);
    platform::testing::LogCapture log;
    builder->Initialize({5, 5, 5}, glm::vec3(20.0f), glm::vec3(1.0f), provider);
    EXPECT_TRUE(log.Contains("Attempt to initialize a chunk bulder 2x"));
    EXPECT_EQ(builder->Id(), glm::ivec3(0, 0, 0));
    // Still the box from 0 to 3 of the first call, not the box of side 1 around 20.
    EXPECT_EQ(builder->WorldBounds(), platform::Bounds(glm::vec3(1.5f), glm::vec3(3.0f)));

    std::vector<glm::vec3> outside{{-1, 1, 1}, {4, 1, 1}};
    EXPECT_FALSE(builder->RemoveOwnedPoints(outside));
    EXPECT_EQ(outside.size(), 2u);
    // The corner (3, 3, 3) is removed too: points on the faces of the box count as inside.
    std::vector<glm::vec3> mixed{{-1, 1, 1}, {3, 3, 3}, {1, 1, 1}};
    EXPECT_TRUE(builder->RemoveOwnedPoints(mixed));
    EXPECT_EQ(mixed, std::vector<glm::vec3>(1, glm::vec3(-1, 1, 1)));

    // The box follows the object's position and rotation, not its scale.
    builder->entity()->SetPosition({1.0f, 0.0f, 0.0f});
    builder->entity()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    builder->entity()->SetLocalScale(glm::vec3(2.0f));
    // A quarter turn about y takes the box centre (1.5, 1.5, 1.5) to (1.5, 1.5, -1.5), and the
    // position adds 1 to x, giving (2.5, 1.5, -1.5). With the scale applied the size would be 6.
    const platform::Bounds turned = builder->WorldBounds();
    EXPECT_NEAR(turned.Size().x, 3.0f, 1e-4f);
    EXPECT_NEAR(turned.center.x, 2.5f, 1e-4f);
    EXPECT_NEAR(turned.center.z, -1.5f, 1e-4f);
}

TEST_F(NavMeshChunkBuilderTest, DestroyedBuilderTakesItsMeshAndLinksAndLeavesItsProviders) {
    nav.SetBuildCompletion(platform::NavBuildCompletion::Inline);
    // One floor across the face x = 3 feeds both chunks, so their meshes meet there.
    NavMeshSourceProvider* provider = Floor("Floor", 0.5f, 0.5f, 4.5f, 2.5f);
    NavMeshChunkBuilder* left = Builder({0, 0, 0}, provider);
    NavMeshChunkBuilder* right = Builder({1, 0, 0}, provider);
    device.Advance(0.5);
    // Only the left builder makes links, since its +X neighbour is the right chunk; destroying it
    // must therefore bring the link count to 0.
    left->UpdateLinks(nav.CalculateTriangulation());
    ASSERT_FALSE(left->currentLinks.empty());
    const size_t links = nav.LinkCount();
    ASSERT_EQ(nav.DataCount(), 2u);

    platform::DestroyImmediate(left->entity());
    EXPECT_EQ(nav.DataCount(), 1u);
    EXPECT_LT(nav.LinkCount(), links);
    EXPECT_EQ(nav.LinkCount(), 0u);
    ASSERT_EQ(provider->Clients().size(), 1u);
    EXPECT_EQ(provider->Clients()[0].Get(), right);
}

TEST(NavMeshChunkBuilderLinks, LinksReachBeyondTheirAnchorsAndAcrossTheFace) {
    // The face x = 0 between a chunk and its +X neighbour; the chunk's side is positive.
    const DividingPlane face = DividingPlane::Through({-1, 0, 0}, {0, 0, 0});
    struct Case {
        const char* name;
        glm::vec3 start;
        glm::vec3 end;
        glm::vec3 linkStart;
        glm::vec3 linkEnd;
    };
    // The start belongs on the negative x side, where the plane distance -x is positive. In the
    // last case the anchors are 0.2 apart along z, which gives z = 0.9875 and 1.2125, and the side
    // rule alone gives x = -0.0125 and 0.0125.
    const Case cases[] = {
        {"0.025 apart across the face: as it is",
         {-0.0125f, 0, 0},
         {0.0125f, 0, 0},
         {-0.0125f, 0, 0},
         {0.0125f, 0, 0}},
        {"0.2 apart: 0.0125 longer at each end",
         {-0.1f, 0, 0},
         {0.1f, 0, 0},
         {-0.1125f, 0, 0},
         {0.1125f, 0, 0}},
        // Meshes of neighbouring chunks meet on the face, so their anchors can coincide there.
        {"on the face", {0.0f, 0, 1.0f}, {2e-7f, 0, 1.0f}, {-0.0125f, 0, 1.0f}, {0.0125f, 0, 1.0f}},
        {"along the face", {0.0f, 0, 1.0f}, {0.0f, 0, 1.2f}, {-0.0125f, 0, 0.9875f}, {0.0125f, 0, 1.2125f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [start, end] = NavMeshChunkBuilder::LinkEnds({c.start, c.end, ChunkEdge::PositiveX}, face);
        EXPECT_LT(glm::distance(start, c.linkStart), 1e-5f);
        EXPECT_LT(glm::distance(end, c.linkEnd), 1e-5f);
    }
}

}  // namespace
}  // namespace Brightwarp::Navigation
