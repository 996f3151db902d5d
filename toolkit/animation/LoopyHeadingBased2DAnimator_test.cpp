/*
 * Flies one animator through simulated frames of a hundredth of a second and checks its states,
 * loop counts, notifications and motion. The fixture sets up the limits and a goal at x = 10, and
 * its handlers record what the animator reports. Tests adjust the public settings, call Reset to
 * start a trip, then step a fixed number of frames or let Fly run until the trip ends.
 */
#include "toolkit/animation/LoopyHeadingBased2DAnimator.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"

namespace Kettleforge::Animation {
namespace {

using MoveState = LoopyHeadingBased2DAnimator::MoveState;
constexpr double kFrame = 0.01;

class LoopyAnimatorTest : public ::testing::Test {
protected:
    LoopyAnimatorTest() : scope(&device) {
        // A fixed seed makes the random turn sides and loop draws repeat from run to run.
        platform::Random::InitState(7);
        goal = platform::Entity::Create("Goal");
        goal->SetPosition({10, 0, 0});
        animator = platform::Entity::Create("Flyer")->AddComponent<LoopyHeadingBased2DAnimator>();
        animator->MinSpeed = 1;
        animator->MaxSpeed = 4;
        animator->Acceleration = 2;
        animator->Deceleration = 4;
        animator->MinTurnSpeed = 1;
        animator->MaxTurnSpeed = 4;
        animator->GoalRadius = 0.2f;
        animator->DistToGoalToStartBreaking = 2;
        animator->SetOnGoalReached([this](LoopyHeadingBased2DAnimator* traveler) {
            EXPECT_EQ(traveler, animator);
            ++reached;
        });
        animator->SetOnGoalThresholdReached([this](LoopyHeadingBased2DAnimator*, float expectedArrival) {
            thresholds.push_back(expectedArrival);
            // Kept so that a test can work out the expected arrival time from the same distance
            // the animator divided by its speed.
            distanceAtThreshold = animator->LastDistToGoal();
        });
        // The animator is still Idle in this frame, so Update returns without moving it.
        device.StepFrames(1, kFrame);
    }

    // Steps frames until the trip ends or `seconds` have passed, counting the loops begun.
    void Fly(double seconds) {
        MoveState previous = animator->State();
        for (int frame = 0;
             frame < static_cast<int>(seconds / kFrame) && animator->State() != MoveState::Idle; ++frame) {
            device.Step(kFrame);
            // Counts entries into the state, not frames spent in it, which gives a check on
            // NumLoops that doesn't rely on the animator's own counter.
            if (animator->State() == MoveState::LoopingIn && previous != MoveState::LoopingIn) {
                ++loopsBegun;
            }
            // Looks only at frames after the first threshold notification, so a trip that merely
            // starts far away does not set the flag.
            if (!thresholds.empty() && animator->LastDistToGoal() > animator->DistToGoalToStartBreaking) {
                leftBrakingDistance = true;
            }
            previous = animator->State();
        }
    }

    // Declared before `scope`, which takes its address: the device is built first and destroyed
    // last.
    platform::Device device;
    platform::DeviceScope scope;
    platform::Entity* goal = nullptr;
    LoopyHeadingBased2DAnimator* animator = nullptr;
    int reached = 0;
    std::vector<float> thresholds;
    float distanceAtThreshold = 0;
    int loopsBegun = 0;
    bool leftBrakingDistance = false;
};

TEST_F(LoopyAnimatorTest, ALoopAtStartWaitsItsTimeThenFliesOneLoop) {
    animator->LoopAtStartAfterSeconds = 0.15f;
    animator->Reset(goal, {0, 0, 0}, 0, 2);
    EXPECT_EQ(animator->State(), MoveState::WaitingForFirstLoop);
    // 14 frames are 0.14 s, just short of the 0.15 s wait; the two frames stepped further down
    // bring it to 0.16 s and start the loop.
    device.StepFrames(14, kFrame);
    EXPECT_EQ(animator->State(), MoveState::WaitingForFirstLoop);
    EXPECT_EQ(animator->entity()->Position(), glm::vec3(0)) << "stands still while waiting";
    device.StepFrames(2, kFrame);
    EXPECT_EQ(animator->State(), MoveState::LoopingIn);
    EXPECT_EQ(animator->NumLoops(), 1);
    // The loop turns the heading round past the direction away from the goal.
    Fly(3);
    EXPECT_EQ(animator->State(), MoveState::HeadingToGoal);
    // The heading is not wrapped to one turn, so it stays beyond pi while the second half of the
    // circle is flown.
    EXPECT_GT(std::abs(animator->Heading()), std::numbers::pi_v<float>);
    EXPECT_EQ(animator->NumLoops(), 1);
}

TEST_F(LoopyAnimatorTest, MaxLoopsPerTripLimitsTheLoopsOfATrip) {
    goal->SetPosition({40, 0, 0});
    animator->Loopiness = 1;  // every allowed check loops
    animator->MinDistanceToCoverBeforeLoop = 1;
    animator->MinTimeBtwnLoops = 0.2f;
    // LoopAtStart is on by default and its loop is counted, so limit 1 allows the opening loop
    // alone and limit 2 adds one random loop.
    for (int32_t limit : {1, 2}) {
        SCOPED_TRACE(limit);
        animator->MaxLoopsPerTrip = limit;
        loopsBegun = 0;
        reached = 0;
        animator->Reset(goal, {0, 0, 0}, 0, 2);
        // At a top speed of 4 the 40 units take at least 10 seconds, so 60 leaves ample time for
        // the loops.
        Fly(60);
        EXPECT_EQ(reached, 1);
        EXPECT_EQ(loopsBegun, limit);
        EXPECT_EQ(animator->NumLoops(), limit);
    }
}

TEST_F(LoopyAnimatorTest, StartingInsideTheGoalRadiusReachesTheGoalOnceWithoutAThreshold) {
    animator->LoopAtStart = false;
    // The distance of 0.1 lies within both the goal radius of 0.2 and the braking distance of 2;
    // CheckGoal tests arrival first and returns before it would raise the threshold.
    animator->Reset(goal, {9.9f, 0, 0}, 0, 1);
    device.StepFrames(1, kFrame);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(thresholds.empty());
    EXPECT_EQ(animator->State(), MoveState::Idle);
    glm::vec3 stoppedAt = animator->entity()->Position();
    device.StepFrames(20, kFrame);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(animator->entity()->Position(), stoppedAt);
    EXPECT_EQ(animator->GoalSpeed(), 0);
}

TEST_F(LoopyAnimatorTest, TheThresholdIsRaisedOncePerTripEvenWhenALoopLeavesTheBrakingDistance) {
    animator->MaxTurnSpeed = 3;
    animator->MinSpeed = 3;  // a loop of radius 1 carries it beyond the braking distance
    animator->LoopAtStartAfterSeconds = 0.05f;
    // The trip starts 1.5 from the goal, already inside the braking distance of 2, so the
    // threshold is raised on the first flying frame, during the loop. Speed starts at MinSpeed,
    // the loop's target, so the expected arrival is 1.5 / 3 = 0.5 s.
    animator->Reset(goal, {8.5f, 0, 0}, 0, 3);
    Fly(20);
    EXPECT_TRUE(leftBrakingDistance) << "the loop went beyond the braking distance and came back";
    ASSERT_EQ(thresholds.size(), 1u);
    EXPECT_FLOAT_EQ(thresholds[0], distanceAtThreshold / 3);
    EXPECT_EQ(reached, 1);

    animator->Reset(goal, {8.5f, 0, 0}, 0, 3);  // a new trip raises it again
    Fly(20);
    EXPECT_EQ(thresholds.size(), 2u);
}

TEST_F(LoopyAnimatorTest, HeadingZeroMovesAlongXAndTheRotationFollowsOnlyWhenAsked) {
    animator->LoopAtStart = false;
    // With no turning the heading stays exactly 0, which lets y be compared with 0 without a
    // tolerance.
    animator->MinTurnSpeed = 0;
    animator->MaxTurnSpeed = 0;
    animator->Reset(goal, {0, 0, 3}, 0, 2);
    device.StepFrames(50, kFrame);
    glm::vec3 position = animator->entity()->Position();
    EXPECT_GT(position.x, 1.0f);
    EXPECT_EQ(position.y, 0.0f);
    EXPECT_EQ(position.z, 0.0f) << "moves in the x-y plane";

    animator->MaxTurnSpeed = 4;
    animator->MinTurnSpeed = 1;
    for (bool orient : {false, true}) {
        SCOPED_TRACE(orient);
        animator->OrientToHeading = orient;
        animator->Reset(goal, {0, 0, 0}, std::numbers::pi_v<float> / 2,
                        2);  // heading up, the goal to the right
        // Reset turns the object to its heading even when OrientToHeading is off; the flag governs
        // only the frames that follow.
        EXPECT_NEAR(animator->entity()->EulerAngles().z, 90.0f, 1e-3f);
        device.StepFrames(30, kFrame);
        EXPECT_LT(animator->Heading(), std::numbers::pi_v<float> / 2 - 0.3f) << "turned towards the goal";
        float expectedZ =
            orient ? animator->Heading() * LoopyHeadingBased2DAnimator::kRadiansToDegrees : 90.0f;
        // Turn sets the rotation before it changes the heading, so the rotation is one frame
        // behind. About 10 from the goal the rate is 1.6 radians a second, or some 0.9 degrees a
        // frame, within the tolerance.
        EXPECT_NEAR(animator->entity()->EulerAngles().z, expectedZ, 2.0f);
    }
}

TEST_F(LoopyAnimatorTest, AtTheGoalTheDirectionIsZeroNotNaN) {
    animator->LoopAtStart = false;
    animator->GoalRadius = 0;
    // The distance is exactly 0 when the frame measures it, so even a goal radius of 0 counts as
    // reached.
    animator->Reset(goal, {10, 0, 0}, 1, 0);
    device.StepFrames(1, kFrame);
    EXPECT_EQ(animator->DirectionVector(), glm::vec2(0));
    EXPECT_TRUE(std::isfinite(animator->Heading()));
    EXPECT_EQ(reached, 1);
}

TEST_F(LoopyAnimatorTest, CancelStopsWhereItIsAndSpeedMovesTowardsTheGoalSpeed) {
    animator->LoopAtStart = false;
    animator->Reset(goal, {-20, 0, 0}, 0, 0);
    EXPECT_EQ(animator->Speed(), 1) << "the start speed is clamped to the limits";
    // The goal is 30 away, far outside the braking distance, so the target is MaxSpeed even before
    // the first frame.
    EXPECT_EQ(animator->GoalSpeed(), 4);
    device.StepFrames(50, kFrame);
    // 50 frames are half a second: 1 + 2 * 0.5 = 2.
    EXPECT_NEAR(animator->Speed(), 2, 0.05f) << "accelerates at 2 a second";
    animator->Cancel();
    glm::vec3 stoppedAt = animator->entity()->Position();
    device.StepFrames(10, kFrame);
    EXPECT_EQ(animator->entity()->Position(), stoppedAt);
    EXPECT_EQ(reached, 0);
}

}  // namespace
}  // namespace Kettleforge::Animation
