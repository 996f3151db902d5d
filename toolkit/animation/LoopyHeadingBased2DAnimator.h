#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace Kettleforge::Animation {

// Moves its object in the x-y plane towards a goal like a small flying creature: always along its
// heading, turning towards the goal at a limited rate, speeding up and braking, and now and then
// flying a loop away from the goal and back. Headings are radians, 0 along +x, growing
// counter-clockwise; times are game time.
class LoopyHeadingBased2DAnimator : public platform::Behaviour {
public:
    enum class MoveState : int32_t { Idle = 0, WaitingForFirstLoop = 1, HeadingToGoal = 2, LoopingIn = 3 };
    using GoalReachedHandler = std::function<void(LoopyHeadingBased2DAnimator* traveler)>;
    using GoalThresholdHandler =
        std::function<void(LoopyHeadingBased2DAnimator* traveler, float expectedArrival)>;

    static constexpr float kRadiansToDegrees = 57.29578f;
    static constexpr float kLoopCheckInterval = 0.05f;
    // A loop may start only while the goal lies within about 6 degrees of straight ahead or behind.
    static constexpr float kLoopTurnValueLimit = 0.1f;

    float MaxSpeed = 0;
    float MinSpeed = 0;
    float Acceleration = 0;
    float Deceleration = 0;
    float Loopiness = 0;
    float MinDistanceToCoverBeforeLoop = 0;
    float DistToGoalToStartBreaking = 0;
    float MinTurnSpeed = 0;
    float MaxTurnSpeed = 0;
    float GoalRadius = 0;
    bool OrientToHeading = true;
    bool DestroyOnGoalReached = false;  // read by listeners of the goal-reached notification
    int32_t MaxLoopsPerTrip = 1;
    float MinTimeBtwnLoops = 0.5f;
    bool InverseOrientToGoal = true;
    bool LoopAtStart = true;
    float LoopAtStartAfterSeconds = 0;

    // Starts a trip towards `goal` from `startPosition`.
    void Reset(platform::Entity* goal, glm::vec3 startPosition, float heading, float startingSpeed);
    // Stops where it is until the next Reset.
    void Cancel() { state = MoveState::Idle; }

    float Speed() const { return speed; }
    // The speed the animator is steering towards.
    float GoalSpeed() const;
    float Heading() const { return heading; }
    MoveState State() const { return state; }
    int32_t NumLoops() const { return numLoops; }
    glm::vec2 DirectionVector() const { return directionVector; }
    float LastDistToGoal() const { return lastDistToGoal; }
    platform::Entity* Goal() const { return goal.Get(); }

    const GoalReachedHandler& OnGoalReached() const { return onGoalReached; }
    void SetOnGoalReached(GoalReachedHandler handler) { onGoalReached = std::move(handler); }
    const GoalThresholdHandler& OnGoalThresholdReached() const { return onGoalThresholdReached; }
    void SetOnGoalThresholdReached(GoalThresholdHandler handler) {
        onGoalThresholdReached = std::move(handler);
    }

protected:
    void Update() override;

private:
    void StartLoop();
    void Move(float deltaTime);
    void ChangeSpeed(float deltaTime);
    void Turn(float deltaTime, float now);
    // True when the goal was reached (the trip is over).
    bool CheckGoal();
    void CheckForLoop(float now);
    float ClampSpeed(float value) const;
    // The sine of the angle from the heading to `target` (for a unit target): positive to the left.
    float TurnValue(glm::vec2 target) const;
    // +1 to turn counter-clockwise towards `target`, -1 clockwise; a random side when straight ahead
    // or behind.
    float TurnDirection(glm::vec2 target) const;

    platform::Ref<platform::Entity> goal;
    float heading = 0;
    int32_t numLoops = 0;
    float lastLoopTime = 0;
    float speed = 0;
    MoveState state = MoveState::Idle;
    glm::vec3 step{0.0f};
    glm::vec2 directionVector{0.0f};
    float lastDistanceToGoalAtLoopStart = 0;
    float lastDistToGoal = 0;
    bool goalArrivalMessageSent = false;
    float lastLoopCheck = 0;
    GoalReachedHandler onGoalReached;
    GoalThresholdHandler onGoalThresholdReached;
};

}  // namespace Kettleforge::Animation
