/*
 * Checks that gaps between separate pieces of navigation data are closed by links of the right
 * kind, and that jump links expire, are replaced at their start and go away with the component.
 * The fixture writes each created and removed event into one list, so a test can compare ids, area
 * types and order together. A typical test builds two pieces, calls CreatePathAndLinks from kStart
 * and then reads the path status, the link count, the log and the events. Tests that need a fresh
 * registry or two devices make their own Device, because events and component both belong to one
 * device.
 */
#include "navmesh/RealTimeNavMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/NavFixtures.h"

namespace Brightwarp::Navigation {
namespace {

using platform::NavPathStatus;
using platform::testing::BoxSource;
using platform::testing::BuildInline;
using platform::testing::FloorSource;

// Given as centre and size: x and z run from -4 to 4 and y from -0.5 to 1.5, which holds every
// piece built here.
const platform::Bounds kRoom(glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(8.0f, 2.0f, 8.0f));
const glm::vec3 kStart(-1.5f, 0.0f, 0.0f);

// Each piece is its own navigation data, so only links join them. Mesh edges lie a radius (0.1)
// inside the pieces' ends.
class RealTimeNavMeshTest : public ::testing::Test {
protected:
    // The settings go in before any test builds a mesh. The frame stepped at the end lets the
    // component start before the test body uses it.
    RealTimeNavMeshTest() {
        nav.SetSettings(platform::testing::SmallAnimal());
        links = platform::Entity::Create("RealTimeNavMesh")->AddComponent<RealTimeNavMesh>();
        RealTimeNavMesh::OnNavmeshLinkCreated->Add(
            [this](glm::vec3, glm::vec3, int32_t area, platform::NavLinkHandle link) {
                events.push_back("created " + std::to_string(link.Id()) + " area " + std::to_string(area));
            });
        RealTimeNavMesh::OnNavmeshLinkRemoved->Add([this](platform::NavLinkHandle link) {
            events.push_back("removed " + std::to_string(link.Id()));
        });
        device.StepFrames(1);
    }

    // The floor the agent stands on, from x = -2 to a mesh edge at -0.1, and a second piece.
    void Pieces(const platform::NavBuildSource& second) {
        BuildInline(nav, {FloorSource(-2, -1, 0, 1)}, kRoom);
        BuildInline(nav, {second}, kRoom);
    }
    // Calculates a new path on each call, so calls before and after a link is made show whether
    // the link took effect.
    NavPathStatus Status(const glm::vec3& from, const glm::vec3& to) {
        platform::NavMeshPath path;
        nav.CalculatePath(from, to, platform::kNavAllAreas, path);
        return path.status;
    }
    // The nearest pair of corners of the two partial paths, as CreatePathAndLinks measures it.
    float CornerGap(const glm::vec3& from, const glm::vec3& to) {
        platform::NavMeshPath there;
        platform::NavMeshPath back;
        nav.CalculatePath(from, to, platform::kNavAllAreas, there);
        nav.CalculatePath(to, from, platform::kNavAllAreas, back);
        // Starts at infinity so that the first pair always counts; if either path has no corners,
        // the result stays infinite.
        float best = std::numeric_limits<float>::infinity();
        for (const glm::vec3& a : there.corners) {
            for (const glm::vec3& b : back.corners) {
                best = std::min(best, glm::distance(a, b));
            }
        }
        return best;
    }

    std::vector<std::string> events;  // outlives the device, whose teardown removes links
    platform::Device device;
    // Made after the device and destroyed before it, so the device is the current one for the
    // constructor body and the test.
    platform::DeviceScope scope{&device};
    platform::NavigationSystem& nav = platform::NavigationSystem::Of(device);
    RealTimeNavMesh* links = nullptr;
};

// A single floor from x = -2 to 2 carries the whole path. The log capture begins after the build,
// so only messages from CreatePathAndLinks could fill it.
TEST_F(RealTimeNavMeshTest, OneConnectedMeshNeedsNoLinkAndLogsNothing) {
    BuildInline(nav, {FloorSource(-2, -1, 2, 1)}, kRoom);
    platform::testing::LogCapture log;
    links->CreatePathAndLinks(kStart, {1.5f, 0, 0});
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_EQ(nav.LinkCount(), 0u);
    EXPECT_FLOAT_EQ(RealTimeNavMesh::MaxLinkDistance(), 4.0f);
}

TEST_F(RealTimeNavMeshTest, ALevelGapOfAThirdOfAMetreGetsAWalkLinkThatStays) {
    Pieces(FloorSource(0.1f, -1, 2, 1));  // mesh edges at -0.1 and 0.2
    const glm::vec3 goal(1.5f, 0, 0);
    EXPECT_EQ(Status(kStart, goal), NavPathStatus::PathPartial);
    platform::testing::LogCapture log;
    links->CreatePathAndLinks(kStart, goal);
    EXPECT_TRUE(log.Contains(">>> Created new link. Is a walk link? True"));
    EXPECT_TRUE(log.Contains("Created a link to close the path - 0"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("area 0"), std::string::npos);
    EXPECT_TRUE(links->RemoveableLinks().empty()) << "walk links are not registered";
    EXPECT_EQ(Status(kStart, goal), NavPathStatus::PathComplete) << "usable as soon as the call returns";

    // Three times the default RemoveableLinkExpirationTime of 10, so a link that was registered by
    // mistake would be gone by now.
    device.Advance(30.0);
    EXPECT_EQ(nav.LinkCount(), 1u);
    EXPECT_EQ(events.size(), 1u);
}

// Each case runs on a device of its own, so link counts and removals start from zero. The level
// case has mesh edges at -0.1 and 0.5, hence its gap of 0.6.
TEST_F(RealTimeNavMeshTest, JumpLinksForDropsAndWideGapsAreRegisteredAndExpire) {
    struct Case {
        const char* name;
        platform::NavBuildSource second;
        glm::vec3 goal;
    };
    const Case cases[] = {
        // A ledge 0.3 high: more than half the 0.2 climb.
        {"drop", BoxSource({1.0f, 0.15f, 0.0f}, {1.6f, 0.3f, 2.0f}), {1.0f, 0.3f, 0.0f}},
        {"level, 0.6 apart", FloorSource(0.4f, -1, 2, 1), {1.5f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Device local;
        // Makes the local device current, so the static events and the new entity below belong to
        // it and not to the fixture's device.
        platform::DeviceScope localScope(&local);
        platform::NavigationSystem& system = platform::NavigationSystem::Of(local);
        system.SetSettings(platform::testing::SmallAnimal());
        auto* jumps = platform::Entity::Create("RealTimeNavMesh")->AddComponent<RealTimeNavMesh>();
        int removed = 0;
        RealTimeNavMesh::OnNavmeshLinkRemoved->Add([&removed](platform::NavLinkHandle) { ++removed; });
        local.StepFrames(1);
        BuildInline(system, {FloorSource(-2, -1, 0, 1)}, kRoom);
        BuildInline(system, {c.second}, kRoom);

        platform::testing::LogCapture log;
        // Read just before the call with no frame in between, so the expiry can be compared with
        // exactly this time plus the default 10 seconds.
        const double made = platform::Time::Now();
        jumps->CreatePathAndLinks(kStart, c.goal);
        EXPECT_TRUE(log.Contains(">>> Created new link. Is a walk link? False"));
        EXPECT_TRUE(log.Contains("Created a link to close the path - 2"));
        ASSERT_EQ(jumps->RemoveableLinks().size(), 1u);
        EXPECT_FLOAT_EQ(jumps->RemoveableLinks()[0].first->expirationTime, static_cast<float>(made + 10.0));
        platform::NavMeshPath path;
        system.CalculatePath(kStart, c.goal, platform::kNavAllAreas, path);
        EXPECT_EQ(path.status, NavPathStatus::PathComplete);

        // Just short of the 10 seconds. The next step brings the total to 10.3, which leaves the
        // clean-up routine some time after the expiry to act.
        local.Advance(9.95);
        EXPECT_EQ(system.LinkCount(), 1u);
        EXPECT_EQ(removed, 0);
        local.Advance(0.35);
        EXPECT_EQ(system.LinkCount(), 0u);
        EXPECT_EQ(removed, 1);
        EXPECT_TRUE(log.Contains("removing 1"));
        EXPECT_TRUE(jumps->RemoveableLinks().empty());
    }
}

// The mesh edges lie at -0.1 and 1.1, about 1.2 apart. The limit is set to the measured gap and
// not to a written number, so both sides of the comparison are equal and the test shows that a gap
// equal to the limit is refused.
TEST_F(RealTimeNavMeshTest, AGapAsWideAsTheLimitIsLeftOpen) {
    Pieces(FloorSource(1.0f, -1, 2, 1));
    const glm::vec3 goal(1.5f, 0, 0);
    links->maxLinkDistance = CornerGap(kStart, goal);
    platform::testing::LogCapture log;
    links->CreatePathAndLinks(kStart, goal);
    EXPECT_TRUE(log.Contains("Shortest distance is too great - you wont get a full path"));
    EXPECT_EQ(nav.LinkCount(), 0u);
    EXPECT_TRUE(events.empty());
}

// The first link is made only to learn where CreatePathAndLinks puts the start. It is then
// removed, so that the gap is open again when the cases run.
TEST_F(RealTimeNavMeshTest, ANewJumpLinkReplacesRegisteredLinksAtItsStart) {
    Pieces(BoxSource({1.0f, 0.15f, 0.0f}, {1.6f, 0.3f, 2.0f}));
    const glm::vec3 goal(1.0f, 0.3f, 0.0f);
    links->CreatePathAndLinks(kStart, goal);
    ASSERT_EQ(links->RemoveableLinks().size(), 1u);
    // Copied by value, since the registry drops its descriptor in the next step.
    const glm::vec3 start = links->RemoveableLinks()[0].first->fromPoint;
    links->RemoveLink(links->RemoveableLinks()[0].first);
    ASSERT_EQ(Status(kStart, goal), NavPathStatus::PathPartial);

    struct Case {
        const char* name;
        std::vector<glm::vec3> registeredStarts;
    };
    // The offset of 0.1 is within MaxDistToIdentifyRemovableLinks (0.25), so a search by distance
    // from the start finds that link.
    const Case cases[] = {
        {"one near the start", {start + glm::vec3(0.0f, 0.0f, 0.1f)}},
        // The search by distance removes the nearer-in-order one; the one at exactly the start goes too.
        {"one near and one exactly at the start", {start + glm::vec3(0.0f, 0.0f, 0.1f), start}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> old;
        for (const glm::vec3& from : c.registeredStarts) {
            // Short links on the lower floor, so the gap stays open.
            platform::NavLinkHandle link =
                links->CreateNavmeshLink(from, from + glm::vec3(-0.3f, 0.0f, 0.0f));
            // An expiry of 100 seconds is far beyond the time this test runs, so these links can
            // only go by being replaced or removed.
            links->RegisterJumpLink(std::make_shared<NavMeshLinkDescriptor>(from, from, 100.0f), link);
            old.push_back(link.Id());
        }
        // Drops the created events of the links just set up, leaving only what the next call
        // raises.
        events.clear();
        // Becomes true if the registry holds an id outside the old ones while a removal is
        // announced; that could only be the new link, registered too early.
        bool newRegisteredAtARemoval = false;
        const platform::EventToken watch =
            RealTimeNavMesh::OnNavmeshLinkRemoved->Add([&](platform::NavLinkHandle) {
                for (const auto& [descriptor, link] : links->RemoveableLinks()) {
                    newRegisteredAtARemoval |= std::find(old.begin(), old.end(), link.Id()) == old.end();
                }
            });
        links->CreatePathAndLinks(kStart, goal);
        // The watcher holds references to locals of this pass, and the RemoveLink at the end of
        // the pass raises the same event, so it has to go first.
        RealTimeNavMesh::OnNavmeshLinkRemoved->Remove(watch);

        ASSERT_EQ(links->RemoveableLinks().size(), 1u);
        const int32_t made = links->RemoveableLinks()[0].second.Id();
        // The new link is created before the old ones are removed, and those go in the order in
        // which they were registered.
        std::vector<std::string> expected{"created " + std::to_string(made) + " area 2"};
        for (int32_t id : old) {
            expected.push_back("removed " + std::to_string(id));
        }
        EXPECT_EQ(events, expected);
        EXPECT_FALSE(newRegisteredAtARemoval) << "registered after the removals";
        EXPECT_EQ(links->RemoveableLinks()[0].first->fromPoint, start);
        EXPECT_EQ(nav.LinkCount(), 1u) << "no link is left behind unregistered";

        // Opens the gap again, so that the next case also starts from a partial path and an empty
        // registry.
        links->RemoveLink(links->RemoveableLinks()[0].first);
    }
}

// The second link rises by 0.5 and is made without RegisterJumpLink, so the component has to
// remove it through its own list of created links. Two created and two removed events make the
// four.
TEST_F(RealTimeNavMeshTest, DestroyingItRemovesItsWalkAndJumpLinks) {
    Pieces(FloorSource(0.1f, -1, 2, 1));
    links->CreatePathAndLinks(kStart, {1.5f, 0, 0});
    links->CreateNavmeshLink({-1.0f, 0, 0}, {-1.0f, 0.5f, 0});
    ASSERT_EQ(nav.LinkCount(), 2u);
    platform::DestroyImmediate(links->entity());
    EXPECT_EQ(nav.LinkCount(), 0u);
    EXPECT_EQ(events.size(), 4u) << "each removal is announced";
}

// Uses no fixture, because neither device should be current outside Run. Static events and
// Instance both resolve to the device that is running.
TEST(RealTimeNavMeshDevices, LinksAndEventsStayOnTheirOwnDevice) {
    platform::Device first;
    platform::Device second;
    int createdOnFirst = 0;
    RealTimeNavMesh* onSecond = nullptr;
    first.Run([&] {
        RealTimeNavMesh::OnNavmeshLinkCreated->Add(
            [&createdOnFirst](glm::vec3, glm::vec3, int32_t, platform::NavLinkHandle) { ++createdOnFirst; });
        // Gives the first device a component too, so that its zero counts do not come merely from
        // having none.
        RealTimeNavMesh::Instance();
    });
    second.Run([&] {
        onSecond = RealTimeNavMesh::Instance();
        onSecond->CreateNavmeshLink({0, 0, 0}, {1, 0, 0});
    });
    EXPECT_EQ(createdOnFirst, 0);
    EXPECT_EQ(platform::NavigationSystem::Of(first).LinkCount(), 0u);
    EXPECT_EQ(platform::NavigationSystem::Of(second).LinkCount(), 1u);
    first.Run([&] { EXPECT_NE(RealTimeNavMesh::Instance(), onSecond); });
}

}  // namespace
}  // namespace Brightwarp::Navigation
