/*
 * Reads the player's height on waking and enabling, and listens to the camera's recentre event
 * between OnEnable and OnDisable. Without a player the root stays where it is.
 */
#include "training/platform/screens/MainUI.h"

#include "platform/core/Entity.h"
#include "training/platform/rig/Player.h"
#include "training/platform/rig/PlayerCamera.h"

namespace tessel {

void MainUI::Awake() {
    if (Player* player = Player::Instance()) {
        SetHeight(player->Height());
    }
}

void MainUI::OnEnable() {
    Player* player = Player::Instance();
    if (!player) {
        return;
    }
    if (PlayerCamera* camera = player->Camera()) {
        m_Camera = platform::Ref<PlayerCamera>(camera);
        m_RecenterToken =
            camera->DeviceRecentered.Add([this](PlayerCamera*, float height) { SetHeight(height); }, this);
    }
    SetHeight(player->Height());
}

void MainUI::OnDisable() {
    // Removed from the remembered camera, not from the player's present one, since the token
    // belongs to the event it was added to.
    if (PlayerCamera* camera = m_Camera.Get()) {
        camera->DeviceRecentered.Remove(m_RecenterToken);
    }
    m_Camera.Reset();
    m_RecenterToken = 0;
}

void MainUI::SetHeight(float height) {
    glm::vec3 position = entity()->Position();
    position.y = height;
    entity()->SetPosition(position);
}

}  // namespace tessel
