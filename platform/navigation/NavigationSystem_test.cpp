/*
 * Builds small meshes from floors and boxes with known edges, then checks paths, point queries,
 * triangulation, builds and handles against positions worked out from those edges. Most tests
 * share one pattern: build data, query, change data or links, and query again into the same result
 * object, so leftovers of the earlier answer would show. The expected positions rest on the mesh
 * stopping 0.1 m, the agent's radius, inside a floor's edge. Tests that loop over a table of cases
 * make a fresh device for each case, so no data or links carry over. Completion modes matter too:
 * inline and released builds are visible without a frame, worker builds only after the device is
 * stepped.
 */
#include "platform/navigation/NavigationSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/core/Device.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/NavFixtures.h"

namespace platform {
namespace {

using testing::BoxSource;
using testing::BuildInline;
using testing::FloorSource;
using testing::SmallAnimal;

class NavigationSystemTest : public ::testing::Test {
protected:
    // The order of these members matters: the scope and the system are both made from the device,
    // and destruction runs in reverse, so the scope ends while the device still exists.
    Device device;
    DeviceScope scope{&device};
    NavigationSystem& nav = NavigationSystem::Of(device);
    // Given as centre and size: x and z run from -4 to 4 and y from -0.5 to 1.5. Floors and boxes
    // built with it must fit inside.
    const Bounds room{glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(8.0f, 2.0f, 8.0f)};
};

TEST_F(NavigationSystemTest, PathOnOneFloorIsCompleteFromTheMappedStart) {
    BuildInline(nav, {FloorSource(-2, -2, 2, 2)}, room);
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath({-1.0f, 0.1f, -1.0f}, {1.0f, 0.0f, 1.5f}, kNavAllAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 2u);
    // The request started 0.1 m above the floor; comparing with y = 0 shows that the path begins
    // at the mapped point and not at the raw one.
    EXPECT_LT(glm::length(path.corners.front() - glm::vec3(-1.0f, 0.0f, -1.0f)), 0.05f);
    EXPECT_LT(glm::length(path.corners.back() - glm::vec3(1.0f, 0.0f, 1.5f)), 0.05f);

    // A start off the mesh gives no path.
    EXPECT_FALSE(nav.CalculatePath({5.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 1.0f}, kNavAllAreas, path));
    // The path still held the complete result from above, so a failed query has to reset both the
    // status and the corners.
    EXPECT_EQ(path.status, NavPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
}

// Two pieces of ground that no walk joins: a gap on one level, or a ledge too high to climb.
struct GapCase {
    // More than a label for failures: a name beginning with "ledge" also selects the first floor's
    // extent and the expected near edge, so renaming a case can change what it tests.
    const char* name;
    NavBuildSource second;
    glm::vec3 goal;
    // A point in the world, on the mesh of the second piece. For the 0.3 gap that mesh begins at
    // 0.3 + 0.1 = 0.4, so 0.45 lies just inside it.
    glm::vec3 linkEnd;
};

TEST_F(NavigationSystemTest, GapIsPartialUntilALinkJoinsItAndPartialAgainWhenItGoes) {
    const GapCase cases[] = {
        {"level, 0.3 apart", FloorSource(0.3f, -1, 2, 1), {1.5f, 0, 0}, {0.45f, 0, 0}},
        {"level, 0.6 apart", FloorSource(0.6f, -1, 2, 1), {1.5f, 0, 0}, {0.75f, 0, 0}},
        {"ledge above half the climb",
         BoxSource({1.0f, 0.15f, 0.0f}, {1.0f, 0.3f, 1.0f}),
         {1.0f, 0.3f, 0},
         {0.8f, 0.3f, 0}},
    };
    for (const GapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Device local;
        DeviceScope localScope(&local);
        NavigationSystem& system = NavigationSystem::Of(local);
        std::vector<NavBuildSource> sources{FloorSource(-2, -1, 0, 1)};
        // The box spans x from 0.5 to 1.5, so the floor is extended to 0.5 to touch it. Height
        // alone then separates the two, where the other cases leave a gap on one level.
        if (std::string(c.name).rfind("ledge", 0) == 0) {
            sources = {FloorSource(-2, -1, 0.5f, 1), c.second};
        } else {
            sources.push_back(c.second);
        }
        BuildInline(system, sources, room);
        const glm::vec3 start(-1.5f, 0.0f, 0.0f);

        NavMeshPath path;
        ASSERT_TRUE(system.CalculatePath(start, c.goal, kNavAllAreas, path));
        EXPECT_EQ(path.status, NavPathStatus::PathPartial);
        // The path ends at the reachable point nearest to the goal: at the near edge, facing it.
        const glm::vec3 end = path.corners.back();
        EXPECT_LT(std::abs(end.z - c.goal.z), 0.05f);
        // The first floor's edge less the radius: 0.5 - 0.1 = 0.4 for the ledge, 0 - 0.1 = -0.1
        // for the gaps.
        const float nearEdge = std::string(c.name).rfind("ledge", 0) == 0 ? 0.4f : -0.1f;
        EXPECT_NEAR(end.x, nearEdge, 0.08f);

        NavMeshLinkData link;
        // The link is placed at the partial path's end without rotation, so its own end must be an
        // offset from there. With the path ending at x = -0.1 and a link end at 0.45, the offset
        // is 0.55.
        link.endPosition = c.linkEnd - glm::vec3(end.x, end.y, end.z);
        link.width = 0.5f;
        NavLinkHandle handle = system.AddLink(link, end, glm::quat(1, 0, 0, 0));
        ASSERT_TRUE(system.CalculatePath(start, c.goal, kNavAllAreas, path));
        EXPECT_EQ(path.status, NavPathStatus::PathComplete);
        ASSERT_EQ(path.crossings.size(), 1u);
        // The crossing carries the link's id, which ties the completed path to this link and not
        // to some other way across.
        EXPECT_EQ(path.crossings[0].linkId, handle.Id());
        EXPECT_LT(glm::length(path.corners.back() - c.goal), 0.05f);

        handle.Remove();
        EXPECT_FALSE(handle.Valid());
        // No frame is stepped after the removal: the next search must already do without the link,
        // and must clear the crossing recorded in the reused path.
        ASSERT_TRUE(system.CalculatePath(start, c.goal, kNavAllAreas, path));
        EXPECT_EQ(path.status, NavPathStatus::PathPartial);
        EXPECT_TRUE(path.crossings.empty());
    }
}

// The search keeps its own numbering of the polygons: it must follow data rebuilt in place, data
// removed from before others, and data added after a search.
TEST_F(NavigationSystemTest, PathsFollowDataRebuiltRemovedAndAddedBetweenSearches) {
    // The two meshes end at x = -0.1 and begin at x = 0.7, so the first search is partial and
    // leaves a search graph behind for the later steps to outdate.
    auto gap = BuildInline(nav, {FloorSource(-2, -1, 0, 1), FloorSource(0.6f, -1, 2, 1)}, room);
    const glm::vec3 start(-1.5f, 0.0f, 0.0f);
    const glm::vec3 goal(1.5f, 0.0f, 0.0f);
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath(start, goal, kNavAllAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::PathPartial);

    nav.SetBuildCompletion(NavBuildCompletion::Inline);
    // This rebuilds the data object already in the system and adds no second one. The returned
    // operation is ignored and no frame is stepped, so the search below must pick up the new
    // content by itself.
    nav.UpdateNavMeshDataAsync(gap.data, SmallAnimal(), {FloorSource(-2, -1, 2, 1)}, room);
    ASSERT_TRUE(nav.CalculatePath(start, goal, kNavAllAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::PathComplete) << "the gap was built over";

    // Another floor far off, reached from itself only; then the first data goes from before it.
    BuildInline(nav, {FloorSource(-2, 2.5f, 2, 3.5f)}, room);
    const glm::vec3 farStart(-1.5f, 0.0f, 3.0f);
    const glm::vec3 farGoal(1.5f, 0.0f, 3.0f);
    ASSERT_TRUE(nav.CalculatePath(farStart, farGoal, kNavAllAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::PathComplete);
    // The start is on the first piece and the goal on the second, 1.5 m of empty ground away, so
    // the goal maps to a mesh but cannot be reached.
    ASSERT_TRUE(nav.CalculatePath(start, farGoal, kNavAllAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::PathPartial);

    gap.handle.Remove();
    // False, not partial: a partial path still needs a start on the mesh, and the only mesh under
    // this start has gone.
    EXPECT_FALSE(nav.CalculatePath(start, goal, kNavAllAreas, path)) << "the start lies on no mesh now";
    // The far floor is now the first piece of data. Polygon numbers kept from before the removal
    // would point at the wrong polygons here.
    ASSERT_TRUE(nav.CalculatePath(farStart, farGoal, kNavAllAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::PathComplete);
    EXPECT_LT(glm::length(path.corners.back() - farGoal), 0.05f);
}

TEST_F(NavigationSystemTest, PointQueriesKeepTheirDistanceLimitsAndMissOffTheMesh) {
    BuildInline(nav, {FloorSource(-2, -2, 2, 2)}, room);
    NavMeshHit hit;
    ASSERT_TRUE(nav.SamplePosition({0.5f, 0.5f, 0.5f}, hit, 1.0f, kNavAllAreas));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.03f);
    // The point hangs 0.5 m straight above the floor, so the distance is its height. That is
    // within the limit of 1.0 here and beyond the limit of 0.4 below.
    EXPECT_NEAR(hit.distance, 0.5f, 0.03f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(hit.mask, 1 << kNavWalkableArea);
    EXPECT_FALSE(nav.SamplePosition({0.5f, 0.5f, 0.5f}, hit, 0.4f, kNavAllAreas));
    // The same hit object was filled by the successful query, so a miss has to clear its flag.
    EXPECT_FALSE(hit.hit);
    // The distance is the one that succeeded above; only the mask differs. It admits the jump area
    // alone, and the floor is of the walkable area.
    EXPECT_FALSE(nav.SamplePosition({0.5f, 0.5f, 0.5f}, hit, 1.0f, 1 << kNavJumpArea));

    // The closest boundary of the mesh a point maps to; the mesh stops a radius inside the floor.
    ASSERT_TRUE(nav.FindClosestEdge({0.0f, 0.0f, 1.0f}, hit, kNavAllAreas));
    // The floor ends at z = 2, its mesh at 2 - 0.1 = 1.9, which is 0.9 from z = 1. The sides at x
    // = 1.9 and -1.9 are farther off.
    EXPECT_NEAR(hit.position.z, 1.9f, 0.05f);
    EXPECT_NEAR(hit.distance, 0.9f, 0.05f);
    const glm::vec3 onEdge = hit.position;
    // A point exactly on the boundary must still map to the mesh and come back unchanged, hence
    // the much tighter tolerance.
    ASSERT_TRUE(nav.FindClosestEdge(onEdge, hit, kNavAllAreas));
    EXPECT_NEAR(hit.distance, 0.0f, 1e-4f);
    EXPECT_LT(glm::length(hit.position - onEdge), 1e-4f);
    // This query takes no distance limit, but the point must first map to the mesh, and 3 m above
    // the floor it does not.
    EXPECT_FALSE(nav.FindClosestEdge({0.0f, 3.0f, 0.0f}, hit, kNavAllAreas));
}

TEST_F(NavigationSystemTest, TriangulationIsCachedUntilBuildsAddsOrRemovesChangeTheMesh) {
    auto floor = BuildInline(nav, {FloorSource(-2, -2, 0, 0)}, room);
    const NavMeshTriangulation* first = &nav.CalculateTriangulation();
    // Three indices make a triangle, while areas hold one entry per triangle.
    const size_t triangles = first->indices.size() / 3;
    ASSERT_GT(triangles, 0u);
    EXPECT_EQ(first->areas.size(), triangles);
    // A copy, since the reference leads to the system's own cached triangulation, whose content
    // may change with later calls.
    const std::vector<glm::vec3> vertices = first->vertices;
    EXPECT_EQ(&nav.CalculateTriangulation(), first);

    NavMeshLinkData link;
    link.endPosition = {1, 0, 0};
    nav.AddLink(link, {-1, 0, -1}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(nav.CalculateTriangulation().vertices, vertices) << "links are not part of the triangulation";

    auto second = BuildInline(nav, {FloorSource(1, 1, 3, 3)}, room);
    EXPECT_GT(nav.CalculateTriangulation().indices.size() / 3, triangles);

    nav.SetBuildCompletion(NavBuildCompletion::Inline);
    nav.UpdateNavMeshDataAsync(floor.data, SmallAnimal(),
                               {FloorSource(-2, -2, 0, 0), FloorSource(-2, 1, 0, 3)}, room);
    const size_t rebuilt = nav.CalculateTriangulation().indices.size() / 3;
    // At least twice the first count: with 2 triangles at first, the total must exceed 3. The
    // rebuilt data now holds two separate floors, and the second piece of data is counted as well.
    EXPECT_GT(rebuilt, triangles * 2 - 1);

    second.handle.Remove();
    EXPECT_LT(nav.CalculateTriangulation().indices.size() / 3, rebuilt);
}

TEST_F(NavigationSystemTest, InlineHeldAndCancelledBuilds) {
    auto built = BuildInline(nav, {FloorSource(-2, -2, 0, 0)}, room);
    // What Content() returns is kept to compare by identity: the same value means that no result
    // was swapped in, a different one that a build arrived.
    const auto original = built.data->Content();

    nav.SetBuildCompletion(NavBuildCompletion::Held);
    auto held = nav.UpdateNavMeshDataAsync(built.data, SmallAnimal(), {FloorSource(-2, -2, 2, 2)}, room);
    // Frames alone must not complete a held build, however many pass.
    device.StepFrames(5);
    EXPECT_FALSE(held->IsDone());
    EXPECT_EQ(built.data->Content(), original);
    // The count covers this one build, and the result is in place when the call returns, with no
    // further frame.
    EXPECT_EQ(nav.ReleaseHeldBuilds(), 1);
    EXPECT_TRUE(held->IsDone());
    EXPECT_NE(built.data->Content(), original);
    const auto grown = built.data->Content();

    auto cancelled = nav.UpdateNavMeshDataAsync(built.data, SmallAnimal(), {FloorSource(-1, -1, 0, 0)}, room);
    cancelled->Cancel();
    EXPECT_TRUE(cancelled->IsDone());
    EXPECT_TRUE(cancelled->Cancelled());
    // Cancelling took the build out of those held, so there is nothing left to release and the
    // content stays as it was.
    EXPECT_EQ(nav.ReleaseHeldBuilds(), 0);
    EXPECT_EQ(built.data->Content(), grown);

    // On the worker: cancelled at once, the result never arrives.
    nav.SetBuildCompletion(NavBuildCompletion::Worker);
    auto onWorker = nav.UpdateNavMeshDataAsync(built.data, SmallAnimal(), {FloorSource(-1, -1, 0, 0)}, room);
    // Not a race with the worker: even a build that has already finished waits for a device frame,
    // and none has been stepped since it started.
    EXPECT_FALSE(onWorker->IsDone());
    onWorker->Cancel();
    EXPECT_TRUE(onWorker->IsDone());
    // At least 40 ms in 20 frames gives the worker time to finish and the device chances to
    // deliver, so a result that ignored the cancel would have the opportunity to show up.
    for (int i = 0; i < 20; ++i) {
        device.Step(1.0 / 72.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(built.data->Content(), grown);
}

TEST_F(NavigationSystemTest, WorkerBuildIsSwappedInOnTheDevicesFrame) {
    auto data = std::make_shared<NavigationData>();
    NavDataHandle handle = nav.AddNavMeshData(data);
    auto operation = nav.UpdateNavMeshDataAsync(data, SmallAnimal(), {FloorSource(-2, -2, 2, 2)}, room);
    bool completed = false;
    // The callback writes to a local variable by reference, which is valid because the operation
    // is stepped to its end inside this test.
    operation->OnCompleted([&completed](AsyncOperation&) { completed = true; });
    // Bounded so that a build that never completes fails the assertion after the loop instead of
    // hanging; 2000 rounds sleep for at least 2 seconds.
    for (int i = 0; i < 2000 && !operation->IsDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Checked after the sleep and before the step: the worker may well have finished by now,
        // yet the data must stay empty until the frame runs.
        EXPECT_EQ(data->Content(), nullptr);  // never swapped in outside the frame
        device.Step(1.0 / 72.0);
    }
    ASSERT_TRUE(operation->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_TRUE(operation->Error().empty());
    NavMeshPath path;
    EXPECT_TRUE(nav.CalculatePath({-1, 0, -1}, {1, 0, 1}, kNavAllAreas, path));
    EXPECT_TRUE(handle.Valid());
}

TEST_F(NavigationSystemTest, BuildsBeyondTheCellBudgetAreRefusedAndLeaveTheDataAlone) {
    // Made before any build, so that the refusal's message falls within its lifetime.
    testing::LogCapture log;
    auto built = BuildInline(nav, {FloorSource(-2, -2, 0, 0)}, room);
    const auto original = built.data->Content();
    NavAgentSettings fine = SmallAnimal();
    // Over the 100 m by 100 m bounds below, cells of 0.001 make 100,000 by 100,000 columns, ten
    // thousand million before height is counted.
    fine.voxelSize = 0.001f;
    nav.SetBuildCompletion(NavBuildCompletion::Worker);
    auto operation = nav.UpdateNavMeshDataAsync(built.data, fine, {FloorSource(-50, -50, 50, 50)},
                                                Bounds(glm::vec3(0.0f), glm::vec3(100.0f, 2.0f, 100.0f)));
    // Worker mode would normally need a frame; a refused build is complete as soon as the call
    // returns and does not count as running.
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->Error().empty());
    EXPECT_TRUE(log.ContainsPrefix("NavigationSystem: build refused: "));
    EXPECT_EQ(built.data->Content(), original);
    EXPECT_EQ(nav.RunningBuilds(), 0u);
}

TEST_F(NavigationSystemTest, HandlesOfRemovedDataAndLinksReadAsInvalid) {
    // Optional so that the device can be destroyed in the middle of the test while the handles
    // declared below live on.
    std::optional<Device> other(std::in_place);
    NavDataHandle data;
    NavLinkHandle link;
    {
        // The inner block ends this scope before the device is reset, so the device is not current
        // when it goes.
        DeviceScope otherScope(&*other);
        NavigationSystem& system = NavigationSystem::Of(*other);
        Entity* owner = Entity::Create("owner");
        data = system.AddNavMeshData(std::make_shared<NavigationData>(), owner);
        link = system.AddLink({}, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        EXPECT_TRUE(data.Valid());
        EXPECT_EQ(data.Owner(), owner);
        EXPECT_EQ(link.Owner(), nullptr);
        data.Remove();
        // Removing twice must be harmless: the second call finds no entry for the handle.
        data.Remove();
        EXPECT_FALSE(data.Valid());
        EXPECT_EQ(data.Owner(), nullptr);
        EXPECT_TRUE(link.Valid());
        // Removing the data leaves the link in force, even though no mesh remains for it to join.
        EXPECT_EQ(system.LinkCount(), 1u);
    }
    EXPECT_FALSE(NavDataHandle().Valid());
    other.reset();
    EXPECT_FALSE(link.Valid()) << "the system went with its device";
    // The link was not removed before its system went, so this call has nothing to act on and must
    // simply do nothing.
    link.Remove();
}

TEST_F(NavigationSystemTest, TwoDevicesNeverSeeEachOthersDataOrLinks) {
    Device second;
    BuildInline(nav, {FloorSource(-2, -2, 0, 0)}, room);
    NavigationSystem& other = NavigationSystem::Of(second);
    {
        // The second device is current only while its own data is built. The last check relies on
        // this scope having ended, which makes the fixture's device current again.
        DeviceScope otherScope(&second);
        BuildInline(other, {FloorSource(1, 1, 3, 3)}, room);
        other.AddLink({}, {2, 0, 2}, glm::quat(1, 0, 0, 0));
    }
    NavMeshHit hit;
    // The two floors do not overlap and the limit is 0.1 m, so a hit on the other device's floor
    // could only come from shared data.
    EXPECT_TRUE(nav.SamplePosition({-1, 0, -1}, hit, 0.1f, kNavAllAreas));
    EXPECT_FALSE(nav.SamplePosition({2, 0, 2}, hit, 0.1f, kNavAllAreas));
    EXPECT_TRUE(other.SamplePosition({2, 0, 2}, hit, 0.1f, kNavAllAreas));
    EXPECT_FALSE(other.SamplePosition({-1, 0, -1}, hit, 0.1f, kNavAllAreas));
    EXPECT_EQ(nav.LinkCount(), 0u);
    EXPECT_EQ(other.LinkCount(), 1u);
    EXPECT_EQ(&NavigationSystem::Current(), &nav);
}

TEST_F(NavigationSystemTest, NothingWalkableFormsInsideASolidBox) {
    // A 1 m box on the floor is taller than the agent: without the solid fill its inside would be
    // walkable floor.
    BuildInline(nav, {FloorSource(-2, -2, 2, 2), BoxSource({0, 0.5f, 0}, {1, 1, 1})}, room);
    NavMeshHit hit;
    // Floor under the box would be 0.1 m from this point and so be found. The box's top is 0.9 m
    // away and the mesh around the box about 0.6 m, both beyond the limit of 0.2.
    ASSERT_TRUE(nav.SamplePosition({0, 0.1f, 0}, hit, 0.2f, kNavAllAreas) == false);
    ASSERT_TRUE(nav.SamplePosition({0, 1.0f, 0}, hit, 0.1f, kNavAllAreas));  // its top is walkable
    for (const glm::vec3& v : nav.CalculateTriangulation().vertices) {
        // The box reaches 0.5 m from its middle; 0.45 leaves room for voxel rounding at its sides.
        // Height has to be tested too, because the vertices of the walkable top also lie within
        // this square.
        const bool inside = std::abs(v.x) < 0.45f && std::abs(v.z) < 0.45f;
        EXPECT_FALSE(inside && v.y < 0.5f) << v.x << ", " << v.y << ", " << v.z;
    }
}

// Two pieces of data built apart over one floor, meeting on the face x = 0, and one link across the
// face between them (its ends a little either side, as the chunk grid makes them). The far piece's
// box lies a voxel along the face from the near one's, so they are not cells of one grid: only
// the link joins them.
struct WideLinkCase {
    const char* name;
    float width;
    float linkZ;      // the link's middle along the face
    float secondTop;  // the far piece's floor ends at this z (its mesh a radius short of it)
    glm::vec3 from;
    glm::vec3 to;
    size_t corners;     // 0: not checked
    glm::vec3 through;  // a point the path passes within 2 cm of
    size_t crossings;
};

TEST_F(NavigationSystemTest, AWideLinkIsCrossedWhereTheStraightLineCrossesWithinItsWidth) {
    // For the first two cases the link's middle and half width give the usable span, less an inset
    // of 0.05. Around z = 0 it reaches 0.45, so a line crossing at 0.4 stays straight; around -0.5
    // it reaches -0.05, so a line at 0.5 must bend there. In the last case the far floor's mesh
    // ends at 0.5 - 0.1 = 0.4, which limits the crossing before the link's own end at 0.9 does.
    const WideLinkCase cases[] = {
        {"width 1, crossed 0.4 m off its middle: straight",
         1.0f,
         0.0f,
         1.0f,
         {-1, 0, 0},
         {1, 0, 0.8f},
         2,
         {0, 0, 0.4f},
         0},
        {"width 1, crossed 1 m off: through the segment's nearer end",
         1.0f,
         -0.5f,
         1.0f,
         {-1, 0, 0.5f},
         {1, 0, 0.5f},
         0,
         {0, 0, -0.05f},
         0},
        {"width 0: through its one point, crossed as a link",
         0.0f,
         -0.5f,
         1.0f,
         {-1, 0, 0.5f},
         {1, 0, 0.5f},
         4,
         {0, 0, -0.5f},
         1},
        {"reaching past the far floor's corner: only over ground on both sides",
         1.0f,
         0.4f,
         0.5f,
         {-1, 0, 0.8f},
         {1, 0, 0.2f},
         0,
         {0, 0, 0.4f},
         0},
    };
    for (const WideLinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Device local;
        DeviceScope localScope(&local);
        NavigationSystem& system = NavigationSystem::Of(local);
        system.SetSettings(SmallAnimal());
        // The floor runs 0.5 m past the box's face at x = 0, as the second one does from the other
        // side. The meshes therefore reach the face instead of stopping a radius short of it.
        BuildInline(system, {FloorSource(-2, -1, 0.5f, 1)},
                    Bounds(glm::vec3(-1.0f, 0.5f, 0.0f), glm::vec3(2.0f, 2.0f, 4.0f)));
        BuildInline(system, {FloorSource(-0.5f, -1, 2, c.secondTop)},
                    Bounds(glm::vec3(1.0f, 0.5f, SmallAnimal().voxelSize), glm::vec3(2.0f, 2.0f, 4.0f)));
        NavMeshPath path;
        ASSERT_TRUE(system.CalculatePath(c.from, c.to, kNavAllAreas, path));
        // Without this check a complete path below could come from the two pieces having been
        // joined as one grid, and would say nothing about the link.
        EXPECT_EQ(path.status, NavPathStatus::PathPartial) << "the pieces are joined only by links";

        NavMeshLinkData link;
        // The ends lie at x = -0.0125 and 0.0125, closer than the seam gap of 0.1. With a width
        // such a link counts as ground that meets, so no crossing is reported; with width 0 it is
        // still crossed as a link.
        link.endPosition = {0.025f, 0.0f, 0.0f};
        link.width = c.width;
        link.costModifier = 0.0f;
        system.AddLink(link, {-0.0125f, 0.0f, c.linkZ}, glm::quat(1, 0, 0, 0));
        ASSERT_TRUE(system.CalculatePath(c.from, c.to, kNavAllAreas, path));
        ASSERT_EQ(path.status, NavPathStatus::PathComplete);
        if (c.corners) {
            EXPECT_EQ(path.corners.size(), c.corners);
        }
        EXPECT_EQ(path.crossings.size(), c.crossings);
        float nearest = 1e9f;
        for (size_t i = 1; i < path.corners.size(); ++i) {
            const glm::vec3 a = path.corners[i - 1];
            const glm::vec3 b = path.corners[i];
            // The nearest point of the segment to the expected one, clamped to its ends. From (-1,
            // 0, 0) to (1, 0, 0.8) with (0, 0, 0.4) expected, t is 2.32 / 4.64 = 0.5 and the
            // distance 0. The lower bound on the divisor keeps two equal corners from dividing by
            // zero.
            const float t = glm::clamp(
                glm::dot(c.through - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-9f), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::length(a + (b - a) * t - c.through));
        }
        EXPECT_LT(nearest, 0.02f);
        // Over ground all the way: every corner at the face lies within both floors.
        for (const glm::vec3& corner : path.corners) {
            if (std::abs(corner.x) < 0.05f) {
                // The far floor's end less the radius, with 1 cm of tolerance: 0.41 when that
                // floor ends at 0.5.
                EXPECT_LE(corner.z, c.secondTop - 0.1f + 0.01f);
            }
        }
        float length = 0.0f;
        for (size_t i = 1; i < path.corners.size(); ++i) {
            length += glm::length(path.corners[i] - path.corners[i - 1]);
        }
        const float straight = glm::length(c.to - c.from);
        const float viaPoint = glm::length(c.through - c.from) + glm::length(c.to - c.through);
        // Passing near the expected point is not enough, since a path could wander and still do
        // so. In the second case the way via the point is 2 * 1.141 = 2.283 m, so at most about
        // 2.313 m is accepted.
        EXPECT_LE(length, std::max(straight, viaPoint) + 0.03f);
    }
}

// A jump from the floor onto a ledge, by a link as the run-time links make them: 0.5 m wide.
TEST_F(NavigationSystemTest, AJumpLinkIsCrossedWhereThePathMeetsItAndAlwaysInsideItsSegment) {
    struct Case {
        const char* name;
        glm::vec3 from;
        float crossingZ;  // where the crossing must start, across the link
    };
    // The floor's mesh ends at x = -0.1, the ledge's begins at 0.4; the link runs along z = 0.
    const Case cases[] = {
        {"crossed 0.2 m off its middle", {-1.5f, 0.0f, 0.4545f}, 0.2f},
        {"a straight line at the very end of its segment", {-1.5f, 0.0f, 0.5682f}, 0.225f},
        {"a straight line beyond its end", {-1.5f, 0.0f, 0.85f}, 0.225f},
    };
    // The expected values follow from the straight line to the goal at x = 1, which has 1.1 of its
    // 2.5 m left at the take-off edge. From z = 0.4545 it crosses at 0.4545 * 0.44 = 0.2. From
    // 0.5682 it would cross at 0.25, the very end of the half width, and from 0.85 at 0.374; both
    // are held to 0.25 less a tenth, 0.225.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Device local;
        DeviceScope localScope(&local);
        NavigationSystem& system = NavigationSystem::Of(local);
        system.SetSettings(SmallAnimal());
        BuildInline(system, {FloorSource(-2, -1, 0, 1), FloorSource(0.3f, -1, 1.5f, 1, 0.3f)}, room);
        // Between the ends of the two partial paths, as the run-time links join a gap.
        const glm::vec3 goal(1.0f, 0.3f, 0.0f);
        NavMeshPath path;
        // The two searches run in opposite directions, so their last corners are the points on
        // either edge that face each other. The path is reused, so the first end must be copied
        // before the second search.
        ASSERT_TRUE(system.CalculatePath({-1.5f, 0.0f, 0.0f}, goal, kNavAllAreas, path));
        const glm::vec3 start = path.corners.back();
        ASSERT_TRUE(system.CalculatePath(goal, {-1.5f, 0.0f, 0.0f}, kNavAllAreas, path));
        const glm::vec3 end = path.corners.back();
        NavMeshLinkData link;
        link.endPosition = end - start;
        link.width = 0.5f;
        link.area = kNavJumpArea;
        NavLinkHandle handle = system.AddLink(link, start, glm::quat(1, 0, 0, 0));
        ASSERT_TRUE(system.CalculatePath(c.from, goal, kNavAllAreas, path));
        ASSERT_EQ(path.status, NavPathStatus::PathComplete);
        ASSERT_EQ(path.crossings.size(), 1u);
        EXPECT_EQ(path.crossings[0].linkId, handle.Id());
        const size_t at = path.crossings[0].cornerIndex;
        // The crossing names its take-off corner and the landing is the one after it, so both must
        // exist before they are read.
        ASSERT_LT(at + 1, path.corners.size());
        const glm::vec3 takeOff = path.corners[at];
        const glm::vec3 landing = path.corners[at + 1];
        // Across the gap the take-off stays on the link's start line; only its place along the
        // width may shift.
        EXPECT_NEAR(takeOff.x, start.x, 0.01f);
        EXPECT_NEAR(takeOff.z, c.crossingZ, 0.01f);
        // Without the inset a crossing at the segment's very end would be the full 0.25 m from the
        // start and fail this; at 0.225 it passes.
        EXPECT_LT(glm::distance(takeOff, start), 0.25f)
            << "a jump is found from nearer than 0.25 m to its start";
        EXPECT_NEAR(landing.x, end.x, 0.01f);
        EXPECT_NEAR(landing.y, end.y, 0.02f);
    }
}

}  // namespace
}  // namespace platform
