/*
 * Eases the panel towards a point ahead of a followed object, which Start picks by headset type:
 * the main camera's object or the camera container. Update covers part of the way each frame,
 * while Snap, called by the turn event, covers all of it.
 */
#include "pet/ui/MurmelhopUiFollowGaze.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "app/rig/CameraController.h"
#include "app/rig/PlatformController.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace tessel {

void MurmelhopUiFollowGaze::Start() {
    _CameraController = CameraController::Instance();
    const int32_t headset = PlatformController::HeadsetType();
    const bool standalone = headset == kStandaloneHeadset || headset == kNewerStandaloneHeadset;
    _CameraTransform = standalone ? CameraController::MainCameraObj() : CameraController::CameraContainer();
    m_TurnToken = CameraController::TurnAction->Add([this](bool right) { Snap(right); }, this);
    m_Subscribed = true;
    m_Radius = kRadius;
}

void MurmelhopUiFollowGaze::OnDestroy() {
    // The flag is set in Start, so a panel destroyed before it started has no token to remove.
    if (m_Subscribed) {
        CameraController::TurnAction->Remove(m_TurnToken);
        m_Subscribed = false;
    }
}

glm::vec3 MurmelhopUiFollowGaze::TargetPosition() const {
    const platform::Entity* camera = _CameraTransform.Get();
    if (!camera) {
        return entity()->Position();
    }
    const float yaw = glm::radians(camera->EulerAngles().y);
    const glm::vec3 at = camera->Position();
    // Only yaw counts, so looking up or down does not shorten the radius: yaw 0 points along +z,
    // yaw 90 along +x.
    return {at.x + std::sin(yaw) * m_Radius, at.y + m_TargetDistance, at.z + std::cos(yaw) * m_Radius};
}

void MurmelhopUiFollowGaze::Update() {
    if (!_CameraTransform) {
        return;
    }
    // At speed 2 a frame of 1/72 s closes about 0.028 of the gap; the clamp makes frames longer
    // than 0.5 s land on the target instead of passing it.
    const auto step = std::clamp(speed * static_cast<float>(platform::Time::DeltaTime()), 0.0f, 1.0f);
    entity()->SetPosition(glm::mix(entity()->Position(), TargetPosition(), step));
    CameraController::TurnObjectToFaceCamera(entity(), false);
}

void MurmelhopUiFollowGaze::Snap(bool) {
    if (_CameraTransform) {
        entity()->SetPosition(TargetPosition());
    }
}

}  // namespace tessel
