#include "platform/navigation/NavGraph.h"

#include <DetourNavMeshQuery.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/core/Device.h"
#include "platform/testing/NavFixtures.h"

namespace platform {
namespace {

using testing::BoxSource;
using testing::BuildInline;
using testing::FloorSource;
using testing::SmallAnimal;

// Detour's own answer for one piece of data: findPath over the polygons, then findStraightPath.
struct DetourAnswer {
    bool mapped = false;
    NavPathStatus status = NavPathStatus::PathInvalid;
    std::vector<glm::vec3> corners;
};

DetourAnswer AskDetour(const NavMeshContent& content, const glm::vec3& from, const glm::vec3& to) {
    DetourAnswer answer;
    dtNavMeshQuery query;
    query.init(content.Mesh(), 65535);
    dtQueryFilter filter;
    filter.setIncludeFlags(0xffff);
    const glm::vec3 extents = NavGraph::AgentExtents(content.Settings());
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    glm::vec3 start;
    glm::vec3 end;
    query.findNearestPoly(&from.x, &extents.x, &filter, &startRef, &start.x);
    query.findNearestPoly(&to.x, &extents.x, &filter, &endRef, &end.x);
    if (!startRef || !endRef) {
        return answer;
    }
    answer.mapped = true;
    std::vector<dtPolyRef> polys(4096);
    int count = 0;
    const dtStatus status = query.findPath(startRef, endRef, &start.x, &end.x, &filter, polys.data(), &count,
                                           static_cast<int>(polys.size()));
    answer.status = (status & DT_PARTIAL_RESULT) ? NavPathStatus::PathPartial : NavPathStatus::PathComplete;
    glm::vec3 goal = end;
    if (polys[static_cast<size_t>(count) - 1] != endRef) {
        query.closestPointOnPoly(polys[static_cast<size_t>(count) - 1], &end.x, &goal.x, nullptr);
    }
    std::vector<float> straight(static_cast<size_t>(count + 4) * 3);
    int corners = 0;
    query.findStraightPath(&start.x, &goal.x, polys.data(), count, straight.data(), nullptr, nullptr,
                           &corners, count + 4, 0);
    for (int i = 0; i < corners; ++i) {
        answer.corners.emplace_back(straight[static_cast<size_t>(i) * 3],
                                    straight[static_cast<size_t>(i) * 3 + 1],
                                    straight[static_cast<size_t>(i) * 3 + 2]);
    }
    return answer;
}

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
        EXPECT_EQ(content.TileCount() > 1, c.tiled);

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
                if (!found) {
                    EXPECT_EQ(ours.status, NavPathStatus::PathInvalid);
                }
                continue;
            }
            ++compared;
            ASSERT_TRUE(found);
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
        EXPECT_GT(compared, 250);
        EXPECT_GT(partial, 0);
    }
}

}  // namespace
}  // namespace platform
