/*
 * Turns a target entity under drags and moves it between a perspective and a top-down pose.
 * CameraDrag stores a spin, which Update applies and lets fade while the perspective view is on.
 * Switching or resetting the view clears that spin and tweens the target to its new pose, and
 * switching also tweens the main camera's field of view.
 */
#include "games/checkers/board/CheckersCameraController.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace tessel {

float CheckersCameraController::TopDownFieldOfView(float aspect) {
    return aspect > 1.3f && aspect < 1.4f ? kTopDownFieldOfViewNarrowScreen : kTopDownFieldOfView;
}

float CheckersCameraController::FieldOfViewByDistance(float distance) {
    // Falls from 112 at distance 0 to 56 at 189.05, then rises again, so the result is never below
    // 56.
    return std::abs(distance * 56.0f / -189.05f + 56.0f) + 56.0f;
}

void CheckersCameraController::SetIsPerspectiveCamera(bool perspective) {
    m_IsPerspectiveCamera = perspective;
    if (RotateFieldImage) {
        RotateFieldImage->SetRaycastTarget(perspective);
    }
    (perspective ? PerspectiverCameraEvent : NonPerspectiveCameraEvent).Invoke();
}

void CheckersCameraController::InitCamera() {
    SetIsPerspectiveCamera(true);
}

void CheckersCameraController::Update() {
    if (!m_IsPerspectiveCamera) {
        return;
    }
    const float factor = static_cast<float>(platform::Time::DeltaTime()) * SpeedToStop;
    // The clamp keeps a long frame from overshooting: a factor of 1.5 would turn a spin of 10 into
    // -5, where 1 just stops it.
    m_Spin += (0.0f - m_Spin) * std::clamp(factor, 0.0f, 1.0f);
    if (Target) {
        Target->Rotate({0.0f, 0.0f, m_Spin});
    }
}

void CheckersCameraController::CameraDrag(const platform::events::PointerEventData& eventData) {
    auto* camera = platform::Camera::Main();
    const float middle = camera ? static_cast<float>(camera->ScreenHeight()) / 2.0f : 0.0f;
    // The halves of the screen turn opposite ways, so a drag seems to pull the near or far side
    // along with it.
    m_Direction = eventData.position.y > middle ? -1.0f : 1.0f;
    m_Spin = eventData.delta.x * m_Direction * Speed;
}

void CheckersCameraController::ResetCamera() {
    m_Spin = 0.0f;
    if (!Target) {
        return;
    }
    // Must come before the new tweens: it stops an earlier move from competing with them, and
    // placed later it would cancel them too.
    platform::Tweens::Kill(Target.Get());
    if (StandardTransform) {
        platform::Tweens::LocalMove(Target.Get(), StandardTransform->Position(), kResetTime)
            .SetEase(platform::Ease::OutSine);
    }
    if (PerspectiveTransform) {
        platform::Tweens::Rotate(Target.Get(), PerspectiveTransform->EulerAngles(), kResetTime)
            .SetEase(platform::Ease::OutSine);
    }
}

void CheckersCameraController::SetCameraState() {
    // Flipped first, because the goal and the field of view below are chosen for the new mode.
    SetIsPerspectiveCamera(!m_IsPerspectiveCamera);
    m_Spin = 0.0f;
    if (!Target) {
        return;
    }
    platform::Tweens::Kill(Target.Get());
    const platform::Ref<platform::Entity>& goal =
        m_IsPerspectiveCamera ? PerspectiveTransform : TopDownTransform;
    if (goal) {
        platform::Tweens::LocalMove(Target.Get(), goal->Position(), kMoveTime)
            .SetEase(platform::Ease::OutSine);
        platform::Tweens::Rotate(Target.Get(), goal->EulerAngles(), kMoveTime)
            .SetEase(platform::Ease::OutSine);
    }
    auto* camera = platform::Camera::Main();
    TweenFieldOfView(m_IsPerspectiveCamera ? m_DistanceFieldOfView
                                           : TopDownFieldOfView(camera ? camera->Aspect() : 0.0f));
}

void CheckersCameraController::InitCameraFieldOfViewByDistance() {
    const float distance = LeftCanvasSide && RightCanvasSide
                               ? glm::distance(LeftCanvasSide->Position(), RightCanvasSide->Position())
                               : 0.0f;
    // Kept for later switches back to perspective; until this runs, they use the initial 56. With
    // a canvas side unset, the distance counts as 0 and gives 112.
    m_DistanceFieldOfView = FieldOfViewByDistance(distance);
    if (auto* camera = platform::Camera::Main()) {
        camera->fieldOfView = m_DistanceFieldOfView;
    }
}

void CheckersCameraController::InitEventTrigger() {
    CameraDrag(platform::events::PointerEventData());
}

void CheckersCameraController::TweenFieldOfView(float fieldOfView) {
    auto* camera = platform::Camera::Main();
    if (!camera) {
        return;
    }
    platform::Tweens::To<float>(
        camera, [camera] { return camera->fieldOfView; },
        [camera](const float& value) { camera->fieldOfView = value; }, fieldOfView, kFieldOfViewTime);
}

}  // namespace tessel
