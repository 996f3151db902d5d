/*
 * Runs navigation agents over two floors joined by a walk link and checks what they report and
 * where they end up. The fixture builds the floors and adds the link before each test, and
 * MakeAgent places a slow agent at a given point. The tests then set a destination, step the
 * device at 72 frames a second and read the agent's state between steps, because walking happens
 * inside Device::Step.
 */
#include "platform/navigation/NavigationAgent.h"

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/testing/NavFixtures.h"

namespace platform {
namespace {

using testing::BuildInline;
using testing::FloorSource;

// Two floors 0.3 m apart, joined by a walk link across the gap.
class NavigationAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildInline(nav, {FloorSource(-2, -1, 0, 1), FloorSource(0.3f, -1, 2, 1)},
                    Bounds(glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(6.0f, 2.0f, 4.0f)));
        NavMeshLinkData link;
        // Link ends are relative to the position given to AddLink, so the far end lands at x =
        // -0.15 + 0.6 = 0.45, which is 0.15 m inside the second floor.
        link.endPosition = {0.6f, 0.0f, 0.0f};
        link.width = 0.5f;
        nav.AddLink(link, {-0.15f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    }

    NavigationAgent* MakeAgent(const glm::vec3& at) {
        Entity* rabbit = Entity::Create("Rabbit");
        rabbit->SetPosition(at);
        auto* agent = rabbit->AddComponent<NavigationAgent>();
        agent->m_Speed = 1.0f;
        agent->m_StoppingDistance = 0.1f;
        return agent;
    }

    // The order matters: the scope points at the device and the system is looked up from it.
    // Members are destroyed in reverse, so the device goes last.
    Device device;
    DeviceScope scope{&device};
    NavigationSystem& nav = NavigationSystem::Of(device);
};

TEST_F(NavigationAgentTest, AgentSentAcrossAWalkLinkArrivesAndReportsTheCrossing) {
    NavigationAgent* agent = MakeAgent({-1.5f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({1.5f, 0.0f, 0.0f}));
    EXPECT_TRUE(agent->HasPath());
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::PathComplete);
    EXPECT_NEAR(agent->RemainingDistance(), 3.0f, 0.1f);

    bool crossed = false;
    float previous = agent->RemainingDistance();
    // 432 frames are 6 seconds, about twice what 3 m at 1 m/s takes, so the cap ends a run in
    // which the agent does not arrive.
    for (int frame = 0; frame < 72 * 6 && agent->RemainingDistance() >= agent->m_StoppingDistance; ++frame) {
        device.Step(1.0 / 72.0);
        // Latched over the whole run, because the crossing is over again before the agent arrives.
        crossed |= agent->IsOnOffMeshLink();
        EXPECT_LE(agent->RemainingDistance(), previous + 1e-4f);
        previous = agent->RemainingDistance();
    }
    EXPECT_TRUE(crossed);
    EXPECT_LT(agent->RemainingDistance(), agent->m_StoppingDistance);
    EXPECT_FALSE(agent->IsOnOffMeshLink());
    EXPECT_NEAR(agent->entity()->Position().x, 1.5f, 0.15f);
    EXPECT_TRUE(agent->IsOnNavMesh());
}

TEST_F(NavigationAgentTest, AnAgentStandingAtALinksStartCrossesItFirst) {
    NavigationAgent* agent = MakeAgent({-0.15f, 0.0f, 0.0f});
    ASSERT_TRUE(agent->SetDestination({1.0f, 0.0f, 0.0f}));
    ASSERT_FALSE(agent->Path().crossings.empty());
    EXPECT_EQ(agent->Path().crossings[0].cornerIndex, 0u);
    // The link's start is corner 0 of the path, so a single frame is enough to begin the crossing.
    device.Step(1.0 / 72.0);
    EXPECT_TRUE(agent->IsOnOffMeshLink());
}

TEST_F(NavigationAgentTest, WithoutAutomaticCrossingTheAgentWaitsAtTheLinkUntilItIsFinished) {
    NavigationAgent* agent = MakeAgent({-1.0f, 0.0f, 0.0f});
    agent->m_AutoTraverseOffMeshLink = false;
    ASSERT_TRUE(agent->SetDestination({1.0f, 0.0f, 0.0f}));
    for (int frame = 0; frame < 72 * 3; ++frame) {
        device.Step(1.0 / 72.0);
    }
    ASSERT_TRUE(agent->IsOnOffMeshLink());
    // A copy, since CurrentOffMeshLinkData returns a reference to the agent's own record, which
    // completing the link changes.
    const NavLinkCrossing crossing = agent->CurrentOffMeshLinkData();
    EXPECT_LT(crossing.startPos.x, 0.0f);
    EXPECT_GT(crossing.endPos.x, 0.3f);
    EXPECT_LT(glm::length(agent->entity()->Position() - crossing.startPos), 1e-3f);

    agent->CompleteOffMeshLink();
    EXPECT_FALSE(agent->IsOnOffMeshLink());
    EXPECT_LT(glm::length(agent->entity()->Position() - crossing.endPos), 1e-3f);
    for (int frame = 0; frame < 72 * 2; ++frame) {
        device.Step(1.0 / 72.0);
    }
    EXPECT_LT(agent->RemainingDistance(), agent->m_StoppingDistance);
}

TEST_F(NavigationAgentTest, WarpAndDestinationsOffTheMesh) {
    NavigationAgent* agent = MakeAgent({-1.0f, 0.0f, 0.0f});
    EXPECT_FALSE(agent->Warp({10.0f, 0.0f, 10.0f}));
    EXPECT_TRUE(agent->Warp({1.0f, 0.05f, 0.5f}));
    EXPECT_FALSE(agent->HasPath());
    // The warp target hovers 0.05 m above the floor; the agent is put on the mesh instead, within
    // 0.03 m of it.
    EXPECT_NEAR(agent->entity()->Position().y, 0.0f, 0.03f);

    // A goal off the mesh is accepted with a partial path to the nearest reachable point.
    ASSERT_TRUE(agent->SetDestination({1.0f, 0.0f, 5.0f}));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::PathPartial);
    agent->ResetPath();
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);

    Entity* stray = Entity::Create("Stray");
    stray->SetPosition({10.0f, 0.0f, 10.0f});
    auto* lost = stray->AddComponent<NavigationAgent>();
    EXPECT_FALSE(lost->IsOnNavMesh());
    // The start has to map onto the mesh, unlike the goal, so even a destination on a floor fails
    // from here.
    EXPECT_FALSE(lost->SetDestination({1.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace platform
