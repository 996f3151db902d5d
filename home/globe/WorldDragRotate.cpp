/*
 * Turns the target every frame by a speed times a direction, in degrees per frame. A held trigger
 * takes both from the hand's movement; after the release the speed steps back to AutoRotationSpeed
 * while the direction stays.
 */
#include "home/globe/WorldDragRotate.h"

#include <cmath>

#include "app/input/UserInputController.h"
#include "platform/core/Entity.h"

namespace tessel {

void WorldDragRotate::Start() {
    m_currAxis = AutoRotationSpeed;
}

void WorldDragRotate::Update() {
    platform::Entity* target = m_RotationTransform.Get();
    if (*UserInputController::TriggerDown) {
        m_rotationState = RotationState::MANUAL;
        m_currAxis = 0.0f;
    } else if (*UserInputController::TriggerHeld) {
        const float diff = currentPoint - lastPoint;
        m_currAxis = std::abs(diff);
        // m_prevAxis holds the previous move negated. A move of 3 after none gives direction -1,
        // so the frame turns -3 here and -3 again below.
        if (m_prevAxis < diff) {
            m_direction = -1.0f;
        } else if (m_prevAxis > diff) {
            m_direction = 1.0f;
        }
        if (target) {
            target->Rotate({0.0f, -diff, 0.0f});
        }
        m_prevAxis = -diff;
        lastPoint = currentPoint;
    }
    if (*UserInputController::TriggerUp) {
        m_rotationState = RotationState::AUTO;
    }
    if (m_rotationState == RotationState::AUTO) {
        ApproachAutoSpeed();
    }
    if (target) {
        target->Rotate({0.0f, m_currAxis * m_direction, 0.0f});
    }
}

void WorldDragRotate::ApproachAutoSpeed() {
    if (m_currAxis > AutoRotationSpeed) {
        // A step down that would pass the automatic speed is skipped.
        if (m_currAxis - kApproachPerFrame >= AutoRotationSpeed) {
            m_currAxis -= kApproachPerFrame;
        }
    } else if (m_currAxis < AutoRotationSpeed) {
        m_currAxis += kApproachPerFrame;
    }
}

}  // namespace tessel
