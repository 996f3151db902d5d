/*
 * Sets the world height of its object from the user's head or belly height, along two separate
 * paths. Update polls until the rig has a usable height, aligns once and disables the component.
 * Meanwhile a routine begun in Start waits for a rig and subscribes to its camera, so later
 * recentres still align the object after polling has ended.
 */
#include "training/platform/rig/PlayerAlignedTransform.h"

#include <cmath>

#include "training/platform/rig/Player.h"
#include "training/platform/rig/PlayerCamera.h"

namespace tessel {
namespace {

// Heights below this are taken as "the headset has not reported yet".
constexpr float kMinimumHeight = 0.001f;

}  // namespace

void PlayerAlignedTransform::Start() {
    StartRoutine(SubscribeWhenRigExists());
}

platform::Routine PlayerAlignedTransform::SubscribeWhenRigExists() {
    while (!Player::Instance()) {
        co_await platform::NextFrame();
    }
    if (PlayerCamera* camera = Player::Instance()->Camera()) {
        camera->DeviceRecentered.Add(this, &PlayerAlignedTransform::OnDeviceRecentered);
        // OnDestroy has to unsubscribe from this very camera, even if a newer rig has become
        // current by then.
        m_SubscribedCamera = platform::Ref<PlayerCamera>(camera);
    }
}

void PlayerAlignedTransform::Update() {
    Player* player = Player::Instance();
    // The absolute value lets a head below the root count too. A height of 0.0005 keeps waiting,
    // 1.4 aligns.
    if (player && std::fabs(player->Height()) >= kMinimumHeight) {
        Align();
        SetEnabled(false);
    }
}

void PlayerAlignedTransform::OnDestroy() {
    if (PlayerCamera* camera = m_SubscribedCamera.Get()) {
        camera->DeviceRecentered.Remove(this, &PlayerAlignedTransform::OnDeviceRecentered);
    }
}

void PlayerAlignedTransform::OnDeviceRecentered(PlayerCamera*, float) {
    Align();
}

void PlayerAlignedTransform::Align() {
    // Without a rig the height stays 0 and the object goes to the bare offset.
    float height = 0.0f;
    if (Player* player = Player::Instance()) {
        height = _alignmentType == AlignmentType::Head ? player->Height() : player->BellyHeight();
    }
    glm::vec3 position = entity()->Position();
    position.y = height + _offset;
    entity()->SetPosition(position);
}

}  // namespace tessel
