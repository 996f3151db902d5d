/*
 * Holds a panel at a set distance in front of the head camera. Start and OnEnable put it there at
 * once; Update and a recentre move it by steps through the same Place. With head tracking off, a
 * recentre sets a flag that keeps Update stepping until the panel has caught up.
 */
#include "training/platform/ui/FloatingUI.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/PlayerCamera.h"

namespace Mindloft::UI {
namespace {

// Closer than this to its target the panel has caught up with a recentre.
constexpr float kCaughtUp = 0.001f;

platform::Camera* HeadCamera() {
    tessel::Player* player = tessel::Player::Instance();
    tessel::PlayerCamera* camera = player ? player->Camera() : nullptr;
    return camera ? camera->MainCamera() : nullptr;
}

}  // namespace

void FloatingUI::Start() {
    Place(true);
}

void FloatingUI::OnEnable() {
    tessel::Player* player = tessel::Player::Instance();
    if (tessel::PlayerCamera* camera = player ? player->Camera() : nullptr) {
        camera->DeviceRecentered.Add(this, &FloatingUI::OnDeviceRecentered);
        // Remembered so that OnDisable unsubscribes from this very camera, even if the player
        // instance has changed since.
        m_Listened = platform::Ref<tessel::PlayerCamera>(camera);
    }
    Place(true);
}

void FloatingUI::OnDisable() {
    if (tessel::PlayerCamera* camera = m_Listened.Get()) {
        camera->DeviceRecentered.Remove(this, &FloatingUI::OnDeviceRecentered);
    }
    m_Listened = platform::Ref<tessel::PlayerCamera>();
}

void FloatingUI::Update() {
    if (_trackHeadMovement || m_FollowRecentre) {
        Place(false);
    }
}

void FloatingUI::OnDeviceRecentered(tessel::PlayerCamera*, float) {
    m_FollowRecentre = true;
    Place(false);
}

void FloatingUI::Place(bool immediate) {
    platform::Camera* camera = HeadCamera();
    if (!camera) {
        return;
    }
    platform::Entity* head = camera->entity();
    const glm::vec3 eye = head->Position();
    // The offset runs along the world's y axis, whatever the head's tilt. Eye (0, 1.5, 0), forward
    // (0, 0, 1), offset -0.2 and distance 2.6 give (0, 1.3, 2.6).
    const glm::vec3 target = eye + glm::vec3(0.0f, _offsetY, 0.0f) + head->Forward() * _distanceToCamera;
    platform::Entity* panel = entity();
    glm::vec3 position = target;
    if (!immediate) {
        // A share of the remaining gap: 0.02 s at velocity 2 covers 4% of it. The clamp stops a
        // long frame from overshooting the target.
        const float step =
            std::clamp(static_cast<float>(platform::Time::DeltaTime()) * _trackingVelocity, 0.0f, 1.0f);
        position = glm::mix(panel->Position(), target, step);
    }
    if (glm::distance(position, target) < kCaughtUp) {
        m_FollowRecentre = false;
    }
    panel->SetPosition(position);
    panel->LookAt(eye);
    // LookAt aims the forward axis at the eye; the half turn leaves it pointing away from the
    // user.
    panel->Rotate(glm::vec3(0.0f, 180.0f, 0.0f), platform::Space::Self);
}

}  // namespace Mindloft::UI
