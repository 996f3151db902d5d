/*
 * Reports the user's height to listeners and limits what the camera draws during a pause. DoUpdate
 * polls until the rig's height is no longer zero, reports it once and disables the component;
 * later reports come through RaiseRecentered.
 */
#include "training/platform/rig/PlayerCamera.h"

#include "platform/physics/LayerMask.h"
#include "training/platform/rig/Player.h"

namespace tessel {

glm::vec3 PlayerCamera::Position() const {
    platform::Camera* camera = _mainCamera.Get();
    return camera ? camera->entity()->Position() : entity()->Position();
}

void PlayerCamera::ForceRecenter() {
    RaiseRecentered();
}

void PlayerCamera::Pause(bool pause) {
    if (platform::Camera* camera = _mainCamera.Get()) {
        // Unpausing sets every layer bit and does not bring back an earlier mask. The pause mask
        // is looked up in DoAwake and is 0 until then.
        camera->cullingMask = pause ? _alwaysVisibleLayer : ~0;
    }
}

void PlayerCamera::DoAwake() {
    _alwaysVisibleLayer = platform::LayerMask::GetMask({"Water"});
    _uiLayer = platform::LayerMask::GetMask({"UI"});
}

void PlayerCamera::DoUpdate() {
    Player* player = Player::Instance();
    if (!player || player->Height() == 0.0f) {
        return;
    }
    DeviceRecentered.Invoke(this, player->Height());
    SetEnabled(false);
}

void PlayerCamera::RaiseRecentered() {
    if (Player* player = Player::Instance()) {
        DeviceRecentered.Invoke(this, player->Height());
    }
}

}  // namespace tessel
