/*
 * Tests AnimalAIControl together with a real Animal, NavigationAgent and navigation mesh, on a
 * device whose time the tests advance themselves. The fixture puts control and animal on one
 * entity and the agent on its child, and collects arrivals in a vector, so that their number can
 * be checked as well as their position. The rabbit has no rigid body, so a snap sets the entity's
 * position directly and the next line of a test can rely on it.
 */
#include "pet/rabbit/animal/AnimalAIControl.h"

#include <gtest/gtest.h>

#include <vector>

#include "pet/rabbit/animal/Animal.h"
#include "pet/rabbit/animal/LookAt.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/render/Camera.h"
#include "platform/testing/NavFixtures.h"
#include "platform/tween/Tweens.h"

namespace FerroweAnimations {
namespace {

using platform::testing::BuildInline;
using platform::testing::FloorSource;

// An animal on a 4 m by 4 m floor, with its agent on a child.
class AnimalAIControlTest : public ::testing::Test {
protected:
    AnimalAIControlTest() {
        BuildInline(platform::NavigationSystem::Of(device), {FloorSource(-2, -2, 2, 2)},
                    platform::Bounds(glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(6.0f, 2.0f, 6.0f)));
        rabbit = platform::Entity::Create("Rabbit");
        animal = rabbit->AddComponent<Animal>();
        control = rabbit->AddComponent<AnimalAIControl>();
        agent = platform::Entity::Create("Agent", rabbit)->AddComponent<platform::NavigationAgent>();
        control->OnTargetPositionArrived.Add([this](glm::vec3 at) { arrivals.push_back(at); });
        // One frame before the test lets the control's Update find the agent, switch off its own
        // position updates and put it where the body is.
        Frame();
    }

    void Frame() { device.Advance(1.0 / 72.0); }
    // Frames until the animal arrives (at most `seconds`).
    void WalkUntilArrived(double seconds) {
        // When the time runs out the vector is still empty, so it is the caller's check of its
        // size that fails.
        for (double t = 0; t < seconds && arrivals.empty(); t += 1.0 / 72.0) {
            Frame();
        }
    }

    // Declared before the scope that points to it: members are destroyed in reverse order, so the
    // device outlives its scope.
    platform::Device device;
    platform::DeviceScope scope{&device};
    platform::Entity* rabbit = nullptr;
    Animal* animal = nullptr;
    AnimalAIControl* control = nullptr;
    platform::NavigationAgent* agent = nullptr;
    std::vector<glm::vec3> arrivals;
};

TEST_F(AnimalAIControlTest, TheAgentPlansWithoutMovingAndTheBodyWalksToTheTargetAndArrivesOnce) {
    EXPECT_EQ(control->Agent(), agent);
    EXPECT_FALSE(agent->m_UpdatePosition);
    EXPECT_FALSE(control->HasTargetPosition());

    const glm::vec3 target{1.5f, 0.0f, 1.0f};
    ASSERT_TRUE(control->SetDestination(target));
    EXPECT_TRUE(control->HasTargetPosition());
    WalkUntilArrived(10.0);
    ASSERT_EQ(arrivals.size(), 1u);
    // The event carries the point that was asked for, not the place where the body stopped, hence
    // the exact comparison.
    EXPECT_EQ(arrivals[0], target);
    // The control measures to the path's last corner rather than to the target; the extra
    // centimetre leaves room for a difference between the two.
    EXPECT_LE(glm::length(rabbit->Position() - target), control->stoppingDistance + 0.01f);
    EXPECT_FALSE(control->HasTargetPosition());
    EXPECT_EQ(control->TargetPosition(), AnimalAIControl::NullVector);
    // The agent's child went along with the body, not ahead of it on its own.
    EXPECT_EQ(agent->entity()->Position(), rabbit->Position());

    device.Advance(1.0);
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_TRUE(animal->stand);
}

TEST_F(AnimalAIControlTest, TheGaitFollowsTheRemainingDistance) {
    struct Case {
        float distance;
        Animal::Gait gait;
    };
    // With the default limits, 0.45 m lies beyond stoppingDistance (0.3) but below ToTrot (0.5),
    // 1.0 m lies between ToTrot and ToRun (1.25), and 1.8 m lies beyond ToRun.
    const Case cases[] = {{0.45f, Animal::Gait::Walk}, {1.0f, Animal::Gait::Trot}, {1.8f, Animal::Gait::Run}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        control->StopAnimal();
        animal->SnapToPosition({-1.0f, 0.0f, 0.0f});
        // The snap leaves the animal in the air until its delayed call has run, and the control
        // does not steer in the air.
        Frame();
        ASSERT_TRUE(control->SetDestination({-1.0f + c.distance, 0.0f, 0.0f}));
        // One frame is enough: the control runs at order -10 and requests the gait, and the animal
        // at order -5 takes it over in the same frame.
        Frame();
        EXPECT_EQ(animal->CurrentGait(), c.gait);
    }
}

TEST_F(AnimalAIControlTest, NoPathFromOffTheMeshOrWithoutAnAgentLeavesNoTarget) {
    // The floor ends at 2 m, so the agent cannot be placed at the body and SetDestination gives up
    // before it looks for a path.
    animal->SnapToPosition({5.0f, 0.0f, 5.0f});
    EXPECT_FALSE(control->SetDestination({1.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(control->HasTargetPosition());
    // Back on the floor, so that the disabled agent is the only reason left to refuse.
    animal->SnapToPosition({0.0f, 0.0f, 0.0f});
    agent->SetEnabled(false);
    EXPECT_FALSE(control->SetDestination({1.0f, 0.0f, 1.0f}));
}

TEST_F(AnimalAIControlTest, StoppingEndsTheMovementWithoutAnArrival) {
    ASSERT_TRUE(control->SetDestination({1.5f, 0.0f, 1.5f}));
    // The target is about 2.1 m away and even a run covers only 0.54 m in this time, so the animal
    // is still on its way.
    device.Advance(0.3);
    const glm::vec3 stoppedAt = rabbit->Position();
    control->StopAnimal();
    device.Advance(1.0);
    EXPECT_EQ(rabbit->Position(), stoppedAt);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_FALSE(control->HasTargetPosition());
}

TEST_F(AnimalAIControlTest, ANewPathMayStartOnTheMeshWithAnEnabledAgentAndNotInAJump) {
    EXPECT_TRUE(control->CanStartNewPath());
    animal->jump = true;
    EXPECT_FALSE(control->CanStartNewPath());
    // Each obstacle is removed before the next is tried, so each refusal has a single cause.
    animal->jump = false;
    agent->SetEnabled(false);
    EXPECT_FALSE(control->CanStartNewPath());
    agent->SetEnabled(true);
    // Snapped off the floor, the agent follows the body and is off the mesh.
    animal->SnapToPosition({5.0f, 0.0f, 5.0f});
    // No frame has to pass after the snap: without a target, CanStartNewPath itself puts the agent
    // at the body and reports whether that worked.
    EXPECT_FALSE(control->CanStartNewPath());
    animal->SnapToPosition({0.5f, 0.0f, 0.5f});
    EXPECT_TRUE(control->CanStartNewPath());
}

TEST_F(AnimalAIControlTest, LookingAtThePlayerCancelsTheObjectsTimedStepsAndASecondLookExtendsIt) {
    platform::Entity* head = platform::Entity::Create("Head", rabbit);
    auto* look = rabbit->AddComponent<LookAt>();
    look->Head = head;
    platform::Entity* camera = platform::Entity::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<platform::Camera>();
    camera->SetPosition({0.0f, 0.5f, 2.0f});

    bool wokeUp = false;
    // Attached to the same object whose tweens LookAtPlayer cancels, so this step, due at 0.5 s,
    // must not run.
    platform::Tweens::DelayedCall(0.5f, [&] {
        wokeUp = true;
    }).SetTarget(static_cast<const platform::Object*>(rabbit));
    control->LookAtPlayer(1.0f);
    EXPECT_TRUE(look->active);
    EXPECT_EQ(look->Target.Get(), camera);
    device.Advance(0.6);
    EXPECT_TRUE(look->IsLooking());
    EXPECT_GT(head->Forward().z, 0.9f);  // turned to the camera ahead
    // The first look would end at 1.0 s. This second one starts at 0.6 s and ends at 1.6 s, so the
    // look is still active at 1.2 s and over at 1.7 s.
    control->LookAtPlayer(1.0f);
    device.Advance(0.6);  // past the first look's end
    EXPECT_TRUE(look->active);
    device.Advance(0.5);  // past the second's
    EXPECT_FALSE(look->active);
    EXPECT_FALSE(wokeUp);
    device.Advance(1.0);
    EXPECT_EQ(head->LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));  // back at rest
}

// LookAtPlayer returns before it cancels anything when there is no LookAt, so the object's step at
// 0.2 s still runs.
TEST_F(AnimalAIControlTest, WithoutALookAtComponentLookingAtThePlayerChangesNothing) {
    bool stepRan = false;
    platform::Tweens::DelayedCall(0.2f, [&] {
        stepRan = true;
    }).SetTarget(static_cast<const platform::Object*>(rabbit));
    control->LookAtPlayer(1.0f);
    device.Advance(0.3);
    EXPECT_TRUE(stepRan);
}

}  // namespace
}  // namespace FerroweAnimations
