/*
 * Drives a real navigator, link maker and navigation system over two separate floors, and watches
 * the number of links made, the log and the remembered goal. The log tells which route an order
 * took, and the link count tells whether links were requested again. Time moves only when a test
 * advances the device, which lets the delayed path line be checked on both sides of its delay.
 */
#include "pet/rabbit/QuibblyPathNavigator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "navmesh/RealTimeNavMesh.h"
#include "pet/rabbit/animal/AnimalAIControl.h"
#include "pet/rabbit/testing/WalkingRabbit.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/NavFixtures.h"

namespace tessel {
namespace {

using Brightwarp::Navigation::RealTimeNavMesh;
using FerroweAnimations::AnimalAIControl;
using pettesting::WalkingRabbit;
using platform::testing::BuildInline;
using platform::testing::FloorSource;

const platform::Bounds kRoom(glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(8.0f, 2.0f, 8.0f));
const glm::vec3 kStart(-1.5f, 0.0f, 0.0f);
// The goal lies on the second floor, 0.3 above the start, so the way there needs a link across the
// gap.
const glm::vec3 kLedgeGoal(1.0f, 0.3f, 0.0f);

// Refuses each destination but inherits the rest, so an order gets as far as the refusal.
class DecliningAIControl : public AnimalAIControl {
public:
    bool SetDestination(const glm::vec3&) override { return false; }
};

class QuibblyPathNavigatorTest : public ::testing::Test {
protected:
    QuibblyPathNavigatorTest() {
        nav.SetSettings(platform::testing::SmallAnimal());
        links = platform::Entity::Create("RealTimeNavMesh")->AddComponent<RealTimeNavMesh>();
        // Counting starts before the floors are built, so no link made afterwards is missed.
        RealTimeNavMesh::OnNavmeshLinkCreated->Add(
            [this](glm::vec3, glm::vec3, int32_t, platform::NavLinkHandle) { ++linksMade; });
        BuildInline(nav, {FloorSource(-2, -1, 0, 1)}, kRoom);
        BuildInline(nav, {FloorSource(0.3f, -1, 1.5f, 1, 0.3f)}, kRoom);
        rabbit.object->SetPosition(kStart);
        device.StepFrames(2);
    }
    void DropLinks() {
        // The front entry is read anew each time because removing a link changes the list being
        // walked.
        while (!links->RemoveableLinks().empty()) {
            links->RemoveLink(links->RemoveableLinks().front().first);
        }
    }

    int linksMade = 0;
    // Members are built in the order they are declared: the device and its scope must exist before
    // the navigation system is fetched and the rabbit is built.
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::NavigationSystem& nav = platform::NavigationSystem::Of(device);
    RealTimeNavMesh* links = nullptr;
    WalkingRabbit rabbit{WalkingRabbit::Build()};
};

TEST_F(QuibblyPathNavigatorTest, APrepathForTheSameGoalIsUsedInsteadOfAskingForLinksAgain) {
    EXPECT_EQ(rabbit.navigator->currentGoal, AnimalAIControl::NullVector);
    rabbit.navigator->PrepathToDestination(kLedgeGoal);
    EXPECT_EQ(rabbit.navigator->currentGoal, kLedgeGoal);
    EXPECT_EQ(linksMade, 1);
    DropLinks();  // a second request would have to make the link again

    platform::testing::LogCapture log;
    // In float, 1 + 1e-7 becomes the next value above 1, so this goal is not identical to the
    // stored one but still passes as approximately equal.
    EXPECT_TRUE(rabbit.navigator->StartPathing(kLedgeGoal + glm::vec3(1e-7f, 0, 0)));
    EXPECT_TRUE(log.Contains("Will execute prepath"));
    EXPECT_FALSE(log.Contains("making and executing path in one go!"));
    EXPECT_EQ(linksMade, 1) << "links were asked for once";
    EXPECT_TRUE(rabbit.control->HasTargetPosition());
    EXPECT_EQ(rabbit.navigator->currentGoal, AnimalAIControl::NullVector) << "the goal is used up";

    log.Clear();
    // The first order used up the goal, so the same goal now takes the full route and the dropped
    // link is made again.
    EXPECT_TRUE(rabbit.navigator->StartPathing(kLedgeGoal));
    EXPECT_TRUE(log.Contains("making and executing path in one go!"));
    EXPECT_EQ(linksMade, 2);
}

TEST_F(QuibblyPathNavigatorTest, AnOrderInOneGoWritesThePathAQuarterSecondLater) {
    platform::testing::LogCapture log;
    ASSERT_TRUE(rabbit.navigator->StartPathing(kLedgeGoal));
    // At 0.2 seconds the 0.25 second delay is still running; the next step brings the total to 0.3
    // and lets the line out.
    device.Advance(0.2);
    EXPECT_FALSE(log.ContainsPrefix("Agent: "));
    device.Advance(0.1);
    // The agent is written where it is by then: the rabbit has started walking.
    const std::regex pathLine(
        R"(Agent: \(-1\.[0-9]{2}, 0\.00, 0\.00\); Goal: \(1\.00, 0\.30, 0\.00\); Path \(PathComplete\): )"
        R"(\(-1\.50, 0\.00, 0\.00\),(\([^)]*\),)*\(1\.00, 0\.30, 0\.00\),)");
    const std::vector<std::string> lines = log.Texts();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& line) { return std::regex_match(line, pathLine); }),
              1)
        << "one path line from the start to the goal, each corner followed by a comma";
}

TEST_F(QuibblyPathNavigatorTest, ADeclinedDestinationIsLoggedAndStillCountsAsOrdered) {
    // The old control must be gone before the navigator looks for one, or its cached reference
    // would still lead there.
    platform::DestroyImmediate(rabbit.control);
    rabbit.object->AddComponent<DecliningAIControl>();
    device.StepFrames(1);
    platform::testing::LogCapture log;
    rabbit.navigator->PrepathToDestination(kLedgeGoal);
    EXPECT_TRUE(rabbit.navigator->StartPathing(kLedgeGoal));
    // This goal was not prepared, so the second order is refused in the other branch; together the
    // two orders give the two warnings.
    EXPECT_TRUE(rabbit.navigator->StartPathing({-1, 0, 0.5f}));
    EXPECT_EQ(log.Count(">>> Rabbit won't go to my path via SetDestination!"), 2);
    EXPECT_EQ(rabbit.navigator->currentGoal, AnimalAIControl::NullVector);
    // Half a second is twice the log delay, so a path line scheduled by mistake would have shown
    // up.
    device.Advance(0.5);
    EXPECT_FALSE(log.ContainsPrefix("Agent: ")) << "no path to write";
}

TEST_F(QuibblyPathNavigatorTest, NoPathStartsWhileTheAgentCannotTakeOne) {
    // With the agent off the control can't start a path, and the order must end before links are
    // requested or anything is announced.
    rabbit.agent->SetEnabled(false);
    platform::testing::LogCapture log;
    EXPECT_FALSE(rabbit.navigator->StartPathing(kLedgeGoal));
    EXPECT_EQ(linksMade, 0);
    EXPECT_FALSE(log.Contains("making and executing path in one go!"));
}

}  // namespace
}  // namespace tessel
