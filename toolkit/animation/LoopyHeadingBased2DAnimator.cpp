/*
 * Flies an object to a goal by steering a heading and a speed frame by frame. Reset places the
 * object and starts a trip; Update then measures distance and direction to the goal, moves,
 * adjusts the speed, turns and tests for arrival, the later steps relying on what was measured
 * first. The state selects the speed and turn that apply. Handlers hear at most once per trip that
 * the braking distance was entered and that the goal was reached.
 */
#include "toolkit/animation/LoopyHeadingBased2DAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/math/Rotation.h"

namespace Kettleforge::Animation {

namespace {

// The unit vector along `v`, or zero for a zero vector (where normalising would give NaN).
glm::vec2 SafeNormalized(glm::vec2 v) {
    float length = glm::length(v);
    return length > 0 ? v / length : glm::vec2(0.0f);
}

void FaceHeading(platform::Entity& entity, float heading) {
    entity.SetRotation(
        platform::math::EulerToQuaternion({0, 0, heading * LoopyHeadingBased2DAnimator::kRadiansToDegrees}));
}

}  // namespace

void LoopyHeadingBased2DAnimator::Reset(platform::Entity* newGoal, glm::vec3 startPosition, float newHeading,
                                        float startingSpeed) {
    goal = newGoal;
    entity()->SetPosition(startPosition);
    numLoops = 0;
    heading = newHeading;
    speed = ClampSpeed(startingSpeed);
    FaceHeading(*entity(), heading);
    state = MoveState::HeadingToGoal;
    // Measured at once, so that GoalSpeed and the progress test in CheckForLoop have a distance
    // before the first Update.
    float distance = newGoal ? glm::length(glm::vec2(newGoal->Position() - startPosition)) : 0.0f;
    lastDistanceToGoalAtLoopStart = distance;
    lastDistToGoal = distance;
    // While the trip waits for its first loop, this holds the start time that
    // LoopAtStartAfterSeconds is counted from.
    lastLoopTime = static_cast<float>(platform::Time::Now());
    goalArrivalMessageSent = false;
    if (LoopAtStart) {
        state = MoveState::WaitingForFirstLoop;
    }
}

float LoopyHeadingBased2DAnimator::GoalSpeed() const {
    switch (state) {
        case MoveState::LoopingIn:
            return MinSpeed;
        case MoveState::HeadingToGoal:
            return lastDistToGoal < DistToGoalToStartBreaking ? MinSpeed : MaxSpeed;
        case MoveState::Idle:
        case MoveState::WaitingForFirstLoop:
            break;
    }
    return 0;
}

void LoopyHeadingBased2DAnimator::StartLoop() {
    if (state == MoveState::LoopingIn) {
        return;
    }
    state = MoveState::LoopingIn;
    lastDistanceToGoalAtLoopStart = lastDistToGoal;
    // The opening loop counts too: with LoopAtStart set and MaxLoopsPerTrip 1, no random loop
    // follows it.
    ++numLoops;
}

void LoopyHeadingBased2DAnimator::Update() {
    float now = static_cast<float>(platform::Time::Now());
    if (state == MoveState::Idle) {
        return;
    }
    if (state == MoveState::WaitingForFirstLoop) {
        if (now - lastLoopTime > LoopAtStartAfterSeconds) {
            StartLoop();
        }
        return;
    }
    // A goal that was destroyed ends the trip where the object is.
    if (!goal) {
        state = MoveState::Idle;
        return;
    }
    float deltaTime = static_cast<float>(platform::Time::DeltaTime());
    // Taken before Move, so arrival is judged by where the object stood when the frame began.
    glm::vec2 toGoal = glm::vec2(goal->Position() - entity()->Position());
    lastDistToGoal = glm::length(toGoal);
    directionVector = SafeNormalized(toGoal);
    Move(deltaTime);
    ChangeSpeed(deltaTime);
    Turn(deltaTime, now);
    if (CheckGoal()) {
        return;
    }
    if (state == MoveState::HeadingToGoal) {
        CheckForLoop(now);
    }
}

void LoopyHeadingBased2DAnimator::Move(float deltaTime) {
    glm::vec3 position = entity()->Position();
    step.x = position.x + std::cos(heading) * speed * deltaTime;
    step.y = position.y + std::sin(heading) * speed * deltaTime;
    // Keeps the flight in the plane z = 0, whatever z the trip started from.
    step.z = 0;
    entity()->SetPosition(step);
}

void LoopyHeadingBased2DAnimator::ChangeSpeed(float deltaTime) {
    float target = GoalSpeed();
    if (target > speed) {
        speed += Acceleration * deltaTime;
    } else if (target < speed) {
        speed -= Deceleration * deltaTime;
    }
    // While flying, the target is one of the two limits, so the clamp also stops a step from
    // overshooting it.
    speed = ClampSpeed(speed);
}

void LoopyHeadingBased2DAnimator::Turn(float deltaTime, float now) {
    if (OrientToHeading) {
        FaceHeading(*entity(), heading);
    }
    if (state == MoveState::LoopingIn) {
        glm::vec2 awayFromGoal = -directionVector;
        float direction = TurnDirection(awayFromGoal);
        heading += MaxTurnSpeed * deltaTime * direction;
        // The heading swept past the direction away from the goal: the loop is flown.
        if (TurnDirection(awayFromGoal) != direction) {
            state = MoveState::HeadingToGoal;
            lastLoopTime = now;
        }
    } else if (state == MoveState::HeadingToGoal) {
        float f =
            lastDistToGoal > DistToGoalToStartBreaking ? DistToGoalToStartBreaking / lastDistToGoal : 1.0f;
        // Turns get sharper as the goal nears. With a braking distance of 2 and turn speeds from 1
        // to 4, a goal 10 away gives f = 0.2 and a rate of 1.6; within 2 the rate is 4.
        float rate = MinTurnSpeed + f * (MaxTurnSpeed - MinTurnSpeed);
        heading += rate * deltaTime * TurnDirection(directionVector);
    }
}

bool LoopyHeadingBased2DAnimator::CheckGoal() {
    if (lastDistToGoal <= GoalRadius) {
        // Idle is set before the handler runs, so a handler may call Reset to begin a new trip;
        // Update returns straight after and leaves that state alone.
        state = MoveState::Idle;
        if (onGoalReached) {
            onGoalReached(this);
        }
        return true;
    }
    if (!goalArrivalMessageSent && lastDistToGoal <= DistToGoalToStartBreaking) {
        goalArrivalMessageSent = true;
        if (onGoalThresholdReached) {
            onGoalThresholdReached(this, speed > 0 ? lastDistToGoal / speed : 1.0f);
        }
    }
    return false;
}

void LoopyHeadingBased2DAnimator::CheckForLoop(float now) {
    // Limits the random draw below to about 20 a second, so at high frame rates Loopiness is a
    // chance per check and not per frame.
    if (now - lastLoopCheck < kLoopCheckInterval) {
        return;
    }
    lastLoopCheck = now;
    if (numLoops < MaxLoopsPerTrip && now - lastLoopTime > MinTimeBtwnLoops &&
        lastDistanceToGoalAtLoopStart - lastDistToGoal > MinDistanceToCoverBeforeLoop &&
        lastDistToGoal > DistToGoalToStartBreaking &&
        std::abs(TurnValue(directionVector)) < kLoopTurnValueLimit && Loopiness > 0 &&
        platform::Random::Value() < Loopiness) {
        StartLoop();
    }
}

float LoopyHeadingBased2DAnimator::ClampSpeed(float value) const {
    return std::max(MinSpeed, std::min(MaxSpeed, value));
}

float LoopyHeadingBased2DAnimator::TurnValue(glm::vec2 target) const {
    // The 2D cross product of heading and target: heading 0 with target (0, 1) gives 1, a left
    // turn, and heading pi/2 with target (1, 0) gives -1, a right turn.
    return std::cos(heading) * target.y - std::sin(heading) * target.x;
}

float LoopyHeadingBased2DAnimator::TurnDirection(glm::vec2 target) const {
    float c = TurnValue(target);
    if (c == 0.0f) {
        return platform::Random::Range(0, 255) % 2 == 1 ? -1.0f : 1.0f;
    }
    return c > 0 ? 1.0f : -1.0f;
}

}  // namespace Kettleforge::Animation
