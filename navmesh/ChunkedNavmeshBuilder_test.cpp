/*
 * Checks how tagged floor tiles are grouped into clusters and how the timed cycle starts, cancels
 * and reports builds. The grouping tests collect and regroup by hand and read back the tile names,
 * so they need no physics step. The cycle tests let the routine run, stepping the device and
 * reading the log, the completion event, the updating flag or the builders' state.
 */
#include "navmesh/ChunkedNavmeshBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navmesh/NavMeshSourceTag.h"
#include "navmesh/testing/ChunkGridFixture.h"
#include "platform/navigation/Terrain.h"
#include "platform/testing/LogCapture.h"

namespace Brightwarp {
namespace {

using Navigation::NavMeshSourceTag;

class ChunkedNavmeshBuilderTest : public Navigation::testing::ChunkGridFixture {
protected:
    // A tagged floor tile 1 m square around (x, 0, z).
    platform::Entity* Tile(const std::string& name, float x, float z) {
        platform::Entity* tile = Slab(name, {x, 0.0f, z}, {0.9f, 0.1f, 0.9f}, false);
        tile->AddComponent<NavMeshSourceTag>();
        return tile;
    }
    ChunkedNavmeshBuilder* Builder(int32_t blocks) {
        // Waking is held back so that BlocksPerChunk is set before the component comes to life.
        device.SuspendWake();
        auto* builder = platform::Entity::Create("AreaBuilder")->AddComponent<ChunkedNavmeshBuilder>();
        builder->BlocksPerChunk = blocks;
        device.ResumeWake();
        return builder;
    }
    // Collects the tagged meshes and regroups them, as a cycle does.
    void Regroup(ChunkedNavmeshBuilder& builder) {
        NavMeshSourceTag::Collect(builder.m_Sources);
        builder.UpdateMeshBuildersList();
    }
    static std::vector<std::vector<std::string>> Clusters(const ChunkedNavmeshBuilder& builder) {
        std::vector<std::vector<std::string>> clusters;
        for (const auto& submesh : builder.Builders()) {
            std::vector<std::string> names;
            for (const platform::NavBuildSource& source : submesh->Sources()) {
                names.push_back(source.component->entity()->Name());
            }
            clusters.push_back(names);
        }
        return clusters;
    }
};

TEST_F(ChunkedNavmeshBuilderTest, MeshesGroupIntoClustersAroundTheNearestSeed) {
    for (int i = 1; i <= 9; ++i) {
        Tile("m" + std::to_string(i), static_cast<float>(i), 0);
    }
    ChunkedNavmeshBuilder* builder = Builder(4);
    Regroup(*builder);
    using Names = std::vector<std::string>;
    // m1 is nearest the origin and takes the three meshes nearest it; m5 is the first one left and
    // does the same, and m9 stays alone.
    EXPECT_EQ(Clusters(*builder),
              (std::vector<Names>{{"m1", "m2", "m3", "m4"}, {"m5", "m6", "m7", "m8"}, {"m9"}}));

    builder->BlocksPerChunk = 1;
    Regroup(*builder);
    // The three existing builders are reused and six are added.
    ASSERT_EQ(builder->Builders().size(), 9u);
    EXPECT_EQ(Clusters(*builder)[8], Names{"m9"});
}

TEST_F(ChunkedNavmeshBuilderTest, EveryFurtherMemberIsTheOneNearestTheSeed) {
    // From the seed a (the mesh nearest the origin) c is nearer than d, though d is nearer b.
    Tile("a", 1.0f, 0);
    Tile("b", 2.5f, 0);
    Tile("c", -1.8f, 0);
    Tile("d", 4.0f, 0);
    ChunkedNavmeshBuilder* builder = Builder(3);
    Regroup(*builder);
    using Names = std::vector<std::string>;
    // From a, b is 1.5 away, c 2.8 and d 3.0. Measured from b, d would win at 1.5 against 4.3 for
    // c.
    EXPECT_EQ(Clusters(*builder), (std::vector<Names>{{"a", "b", "c"}, {"d"}}));
    EXPECT_EQ(ChunkedNavmeshBuilder::FindClosestBlock(builder->m_Sources[0], {}), builder->m_Sources[0]);
}

TEST_F(ChunkedNavmeshBuilderTest, ASmallerCycleEmptiesTheBuildersItNoLongerNeeds) {
    std::vector<platform::Entity*> tiles;
    for (int i = 1; i <= 9; ++i) {
        tiles.push_back(Tile("m" + std::to_string(i), static_cast<float>(i), 0));
    }
    ChunkedNavmeshBuilder* builder = Builder(4);
    Regroup(*builder);
    // Inline completion finishes each build within the call, so the surface can be queried without
    // stepping.
    nav.SetBuildCompletion(platform::NavBuildCompletion::Inline);
    for (const auto& submesh : builder->Builders()) {
        submesh->Build();
    }
    EXPECT_EQ(PathStatus({8.0f, 0.1f, 0.0f}, {8.0f, 0.1f, 0.2f}), platform::NavPathStatus::PathComplete);

    for (size_t i = 2; i < tiles.size(); ++i) {
        // Leaves m1 and m2, a single cluster, so the second and third builders lose theirs.
        tiles[i]->GetComponent<NavMeshSourceTag>()->SetEnabled(false);
    }
    Regroup(*builder);
    ASSERT_EQ(builder->Builders().size(), 3u) << "the list only grows";
    using Names = std::vector<std::string>;
    EXPECT_EQ(Clusters(*builder), (std::vector<Names>{{"m1", "m2"}, {}, {}}));
    platform::NavMeshHit hit;
    // m8 was in the second builder. No build runs after the regroup, so clearing that builder's
    // data is what removes the surface.
    EXPECT_FALSE(nav.SamplePosition({8.0f, 0.1f, 0.0f}, hit, 0.3f, platform::kNavAllAreas))
        << "an untagged mesh is no longer walkable";
}

TEST_F(ChunkedNavmeshBuilderTest, ACycleWithoutTagsLogsNoBuildersAndCompletes) {
    platform::testing::LogCapture log;
    ChunkedNavmeshBuilder* builder = Builder(4);
    // Starts at -1 so that a reported 0 shows the event really fired.
    int completed = -1;
    ChunkedNavmeshBuilder::OnJobComplete->Add([&completed](int32_t steps) { completed = steps; }, builder);
    Steps(3);
    EXPECT_TRUE(log.Contains(">>> Number of builders: 0"));
    EXPECT_TRUE(log.Contains(">>>> Finished updating navmesh, it took: 0 frames."));
    EXPECT_TRUE(log.ContainsPrefix(">>> Nav meshing took: "));
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(*ChunkedNavmeshBuilder::NavMeshUpdating);
}

TEST_F(ChunkedNavmeshBuilderTest, ABuildHeldPastTwentyStepsIsCancelledOnce) {
    // Held builds do not finish by themselves here, so it is the cancel that ends this one.
    nav.SetBuildCompletion(platform::NavBuildCompletion::Held);
    Tile("m1", 1, 0);
    platform::testing::LogCapture log;
    ChunkedNavmeshBuilder* builder = Builder(4);
    Steps(3);
    ASSERT_TRUE(log.Contains(">>> Number of builders: 1"));
    EXPECT_TRUE(*ChunkedNavmeshBuilder::NavMeshUpdating);
    EXPECT_TRUE(builder->Builders()[0]->IsBuilding());
    Steps(25);
    EXPECT_FALSE(builder->Builders()[0]->IsBuilding());
    // One step for starting the single builder plus 20 waits; 21 is the first count above the
    // limit.
    EXPECT_TRUE(log.Contains(">>>> Finished updating navmesh, it took: 21 frames."));
    EXPECT_FALSE(*ChunkedNavmeshBuilder::NavMeshUpdating);
}

TEST_F(ChunkedNavmeshBuilderTest, TerrainsAreLeftOutWithOneWarning) {
    platform::Entity* ground = platform::Entity::Create("Ground");
    ground->AddComponent<platform::Terrain>();
    // The tagged terrain is collected without a component, so it is dropped before the grouping
    // asks for positions.
    ground->AddComponent<NavMeshSourceTag>();
    Tile("m1", 1, 0);
    platform::testing::LogCapture log;
    ChunkedNavmeshBuilder* builder = Builder(4);
    Steps(3);
    EXPECT_EQ(log.Count(">>> Terrain sources have no object to place them by; they are left out"), 1);
    ASSERT_EQ(builder->Builders().size(), 1u);
    EXPECT_EQ(builder->Builders()[0]->Sources().size(), 1u);
}

TEST(ChunkedNavmeshBuilderDevices, IdsAndCompletionsStayOnTheirDevice) {
    platform::Device first;
    platform::Device second;
    int firstCompletions = 0;
    int secondCompletions = 0;
    auto start = [](platform::Device& device, int& completions) {
        // Run makes the given device the current one, so the per-device event below is that
        // device's own.
        device.Run([&] {
            auto* builder = platform::Entity::Create("AreaBuilder")->AddComponent<ChunkedNavmeshBuilder>();
            ChunkedNavmeshBuilder::OnJobComplete->Add([&completions](int32_t) { ++completions; }, builder);
            // A temporary builder takes the device's first id. With one shared counter the second
            // device would get 1 here.
            EXPECT_EQ(ChunkedNavmeshBuilder::SubmeshBuilder(device).Id, 0);
        });
    };
    start(first, firstCompletions);
    start(second, secondCompletions);
    for (int i = 0; i < 3; ++i) {
        first.Step(platform::Clock::kFixedDeltaTime);
    }
    // Without tagged meshes a cycle has no build to wait for, so one completes within three steps;
    // the second device was not stepped.
    EXPECT_EQ(firstCompletions, 1);
    EXPECT_EQ(secondCompletions, 0);
    // The empty cycle made no builder, so the next id after the temporary's 0 is 1.
    first.Run([&] { EXPECT_EQ(ChunkedNavmeshBuilder::SubmeshBuilder(first).Id, 1); });
}

}  // namespace
}  // namespace Brightwarp
