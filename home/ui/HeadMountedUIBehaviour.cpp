/*
 * Keeps a panel anchor near the user's head without tying it to each small movement. Update
 * compares head and anchor, decides whether the target should follow, and then smooths the anchor
 * towards the target, also while at rest. Events such as a position change, the dock opening or a
 * photo being shown bypass the smoothing and snap the anchor. Both paths take their goal from
 * UpdateTarget, which applies the height floor and drops pitch and roll.
 */
#include "home/ui/HeadMountedUIBehaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "app/rig/CameraController.h"
#include "app/rig/PlatformController.h"
#include "app/seams/AppSeams.h"
#include "content/portal/FamilyPhotosController.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vector.h"

namespace tessel {
namespace {

constexpr float kUnlimitedSpeed = std::numeric_limits<float>::infinity();

float YawOf(const glm::quat& rotation) {
    return platform::math::QuaternionToEuler(rotation).y;
}

}  // namespace

// Keeps the w and y parts of the quaternion and rescales them to unit length, which leaves the
// turn about the vertical axis. When both are zero, as after a half turn about x, no heading can
// be derived and the identity is returned.
glm::quat HeadMountedUIBehaviour::Heading(const glm::quat& rotation) {
    glm::quat heading(rotation.w, 0.0f, rotation.y, 0.0f);
    float length = glm::length(heading);
    return length > 0.0f ? heading / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void HeadMountedUIBehaviour::Awake() {
    if (*gInstance && gInstance->Get() != this) {
        platform::Destroy(entity());
        return;
    }
    gInstance = platform::Ref<HeadMountedUIBehaviour>(this);
    Seam<HeadMountedUiView>::Set(m_Install, *this);
    if (PlatformController::HeadsetType() != kHeightFloorHeadset) {
        minimumHeight = 0.0f;
    }
    _transform = platform::Ref<platform::Entity>(entity());
    _cameraTransform = platform::Ref<platform::Entity>(CameraController::MainCameraObj());
    CameraController::TurnAction->Add(this, &HeadMountedUIBehaviour::Turned);
}

void HeadMountedUIBehaviour::OnEnable() {
    // Listeners stay attached until OnDestroy, so enabling the component again must not add them a
    // second time.
    if (m_Listening) {
        return;
    }
    m_Listening = true;
    m_PositionView = &Seam<PositionControllerView>::Get();
    m_PositionView->m_OnPositionChanged.Add(this, &HeadMountedUIBehaviour::PositionChanged);
    m_QuickMenu = &Seam<QuickMenuView>::Get();
    m_QuickMenu->m_OnDockOpened.Add(this, &HeadMountedUIBehaviour::DockOpened);
    m_PhotoWall = platform::Ref<FamilyPhotosController>(FamilyPhotosController::Instance());
    if (m_PhotoWall) {
        m_PhotoWall->m_OnShowPhoto.Add(this, &HeadMountedUIBehaviour::PhotoShown);
    }
}

void HeadMountedUIBehaviour::Start() {
    if (platform::Entity* head = _cameraTransform.Get()) {
        // Starts straight above the parent's origin at head height, but no lower than the floor.
        entity()->SetLocalPosition({0.0f, std::max(head->LocalPosition().y, minimumHeight), 0.0f});
    }
    UpdateTarget();
}

void HeadMountedUIBehaviour::OnDestroy() {
    if (gInstance->Get() != this) {
        return;
    }
    gInstance = platform::Ref<HeadMountedUIBehaviour>();
    CameraController::TurnAction->Remove(this, &HeadMountedUIBehaviour::Turned);
    if (!m_Listening) {
        return;
    }
    // Only the address is compared. If the seam now serves another view, the remembered one may no
    // longer exist and is left alone.
    if (m_PositionView == &Seam<PositionControllerView>::Get()) {
        m_PositionView->m_OnPositionChanged.Remove(this, &HeadMountedUIBehaviour::PositionChanged);
    }
    if (m_QuickMenu == &Seam<QuickMenuView>::Get()) {
        m_QuickMenu->m_OnDockOpened.Remove(this, &HeadMountedUIBehaviour::DockOpened);
    }
    if (m_PhotoWall) {
        m_PhotoWall->m_OnShowPhoto.Remove(this, &HeadMountedUIBehaviour::PhotoShown);
    }
}

void HeadMountedUIBehaviour::UpdateTarget() {
    platform::Entity* head = _cameraTransform.Get();
    if (!head) {
        return;
    }
    _TargetRotation = Heading(head->Rotation());
    glm::vec3 at = head->Position();
    // With a floor of 1.2, a head at 0.9 gives a target height of 1.2, and a head at 1.6 gives
    // 1.6.
    _TargetPosition = {at.x, std::max(minimumHeight, at.y), at.z};
}

void HeadMountedUIBehaviour::Update() {
    platform::Entity* head = _cameraTransform.Get();
    platform::Entity* anchor = _transform.Get();
    if (!head || !anchor) {
        return;
    }
    float distance = glm::distance(head->Position(), anchor->Position());
    float turn = platform::math::Angle(anchor->Rotation(), Heading(head->Rotation()));
    // Starting takes a larger offset than stopping, so the anchor does not flicker between the two
    // states. With the default values, a 20 degree turn leaves a resting anchor alone but keeps a
    // moving one following. Either measure can start the motion; both must be small to end it.
    if (!_IsMoving) {
        if (distance >= m_StartMovingThreshold || turn >= kStartTurnDegrees) {
            _IsMoving = true;
            UpdateTarget();
        }
    } else if (distance >= m_StopMovingThreshold || turn >= kStopTurnDegrees) {
        UpdateTarget();
    } else {
        // The target keeps its last value, and the smoothing below goes on closing the remaining
        // gap.
        _IsMoving = false;
    }
    float delta = static_cast<float>(platform::Time::DeltaTime());
    // The angle version takes the short way round: from 350 to 10 degrees is a turn of 20, not
    // 340. The velocity carries over from frame to frame.
    float yaw = platform::math::SmoothDampAngle(YawOf(anchor->Rotation()), YawOf(_TargetRotation), m_Velocity,
                                                m_Smoothing, kUnlimitedSpeed, delta);
    anchor->SetRotation(platform::math::EulerToQuaternion({0.0f, yaw, 0.0f}));
    anchor->SetPosition(platform::math::SmoothDamp(anchor->Position(), _TargetPosition, _MovementVelocity,
                                                   m_Smoothing, kUnlimitedSpeed, delta));
}

// The floor applies to a snap as well: the panels of a seated user never drop below it.
void HeadMountedUIBehaviour::ResetTransformImmediate() {
    _IsMoving = false;
    UpdateTarget();
    if (platform::Entity* anchor = _transform.Get()) {
        anchor->SetPositionAndRotation(_TargetPosition, _TargetRotation);
        // Read back from the anchor, so the next Update aims at the pose it really holds.
        _TargetPosition = anchor->Position();
        _TargetRotation = anchor->Rotation();
    }
}

void HeadMountedUIBehaviour::ResetTransformImmediate(Position::UserPosition position, int32_t seat) {
    (void)position;
    (void)seat;
    // The arguments are not needed, as the goal comes from the head itself.
    ResetTransformImmediate();
}

void HeadMountedUIBehaviour::PositionChanged(Position::UserPosition position, int32_t seat) {
    ResetTransformImmediate(position, seat);
}

void HeadMountedUIBehaviour::StartLerping() {
    // Skips the start thresholds only: the next Update still ends the motion if the head is within
    // the stop thresholds.
    _IsMoving = true;
}

void HeadMountedUIBehaviour::CheckForQuickMenu() {
    if (QuickMenuView& menu = Seam<QuickMenuView>::Get(); menu.IsOpen()) {
        menu.ForceClose();
    }
}

void HeadMountedUIBehaviour::Turned(bool turned) {
    (void)turned;
    // At rest, a turn too small for the start threshold would go unfollowed, so the target is
    // taken anew. While moving, Update already does this.
    if (!_IsMoving) {
        UpdateTarget();
    }
}

void HeadMountedUIBehaviour::DockOpened() {
    ResetTransformImmediate();
}

void HeadMountedUIBehaviour::PhotoShown() {
    ResetTransformImmediate();
    CheckForQuickMenu();
}

}  // namespace tessel
