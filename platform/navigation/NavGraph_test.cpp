/*
 * Checks the paths of NavigationSystem against the answers of Detour's own search, with both
 * reading the same built mesh. The same room is built twice, once as a single tile and once in
 * tiles of 32 voxels, and random point pairs are sent through both searches. A pair that Detour
 * cannot place on the mesh is not compared, a partial path is judged by how near it ends to the
 * goal, and a complete one must match corner by corner.
 */
#include "platform/navigation/NavGraph.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/core/Device.h"
#include "platform/testing/DetourOracle.h"
#include "platform/testing/NavFixtures.h"

namespace platform {
namespace {

using testing::AskDetour;
using testing::BoxSource;
using testing::BuildInline;
using testing::DetourAnswer;
using testing::FloorSource;
using testing::SmallAnimal;

// A room with thin walls (their tops are too narrow to stand on), boxes to walk round and a table
// top that is an island of its own; built as one tile and as many.
TEST(NavGraphOracle, OnOneMeshStatusAndCornersMatchDetoursOwnSearch) {
    const std::vector<NavBuildSource> room = {
        FloorSource(-4, -4, 4, 4),
        BoxSource({-1.0f, 0.5f, 1.0f}, {0.1f, 1.0f, 5.0f}),
        BoxSource({1.5f, 0.5f, -1.0f}, {0.1f, 1.0f, 5.0f}),
        BoxSource({2.5f, 0.2f, 2.5f}, {0.8f, 0.4f, 0.8f}),
        BoxSource({-2.5f, 0.5f, -2.5f}, {1.0f, 1.0f, 1.0f}),
    };
    const Bounds bounds(glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(8.0f, 2.0f, 8.0f));
    struct Case {
        const char* name;
        bool tiled;
    };
    for (const Case& c : {Case{"one tile", false}, Case{"tiles of 32 voxels", true}}) {
        SCOPED_TRACE(c.name);
        Device device;
        DeviceScope scope(&device);
        NavigationSystem& nav = NavigationSystem::Of(device);
        NavAgentSettings settings = SmallAnimal();
        settings.overrideTileSize = c.tiled;
        settings.tileSize = 32;
        auto built = BuildInline(nav, room, bounds, settings);
        const NavMeshContent& content = *built.data->Content();
        ASSERT_NE(content.Mesh(), nullptr);
        // Makes sure the case covers what its name says: if the tile override had no effect, both
        // runs would test the same mesh.
        EXPECT_EQ(content.TileCount() > 1, c.tiled);

        // The seed is fixed, so a pair number printed by a failure stands for the same points on
        // the next run with the same standard library.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(-3.9f, 3.9f);
        std::uniform_real_distribution<float> height(0.0f, 0.25f);
        int compared = 0;
        int partial = 0;
        for (int i = 0; i < 400; ++i) {
            const glm::vec3 from(across(random), height(random), across(random));
            const glm::vec3 to(across(random), height(random), across(random));
            const DetourAnswer detour = AskDetour(content, from, to);
            NavMeshPath ours;
            const bool found = nav.CalculatePath(from, to, kNavAllAreas, ours);
            if (!detour.mapped) {
                // We may find a path where Detour places no end point, so only a refusal is
                // checked here, and it must carry PathInvalid.
                if (!found) {
                    EXPECT_EQ(ours.status, NavPathStatus::PathInvalid);
                }
                continue;
            }
            ++compared;
            ASSERT_TRUE(found);
            // This has to stop the test on a mismatch, because the branches below choose what to
            // compare from Detour's status alone.
            ASSERT_EQ(ours.status, detour.status) << "pair " << i;
            if (detour.status == NavPathStatus::PathPartial) {
                // Ours ends at the reachable point nearest the goal, never farther than Detour's end.
                ++partial;
                EXPECT_LE(glm::length(ours.corners.back() - to),
                          glm::length(detour.corners.back() - to) + 1e-4f);
                continue;
            }
            ASSERT_EQ(ours.corners.size(), detour.corners.size()) << "pair " << i;
            for (size_t k = 0; k < ours.corners.size(); ++k) {
                EXPECT_LT(glm::length(ours.corners[k] - detour.corners[k]), 1e-4f)
                    << "pair " << i << " corner " << k;
            }
        }
        // Guards against a run that passes by skipping: more than 250 of the 400 pairs must have
        // been compared, and the partial branch must have run.
        EXPECT_GT(compared, 250);
        EXPECT_GT(partial, 0);
    }
}

}  // namespace
}  // namespace platform
