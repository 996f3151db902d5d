/*
 * Moves the player's entity to this object's position on each status change of a scene controller,
 * in either direction, and does nothing while there is no player.
 */
#include "training/platform/rig/PlayerSpawnPoint.h"

#include "training/platform/rig/Player.h"

namespace tessel {

void PlayerSpawnPoint::Awake() {
    if (Mindloft::SceneController* scene = _sceneController.Get()) {
        scene->ActiveStatusChanged.Add(this, &PlayerSpawnPoint::OnActiveStatusChanged);
        // Kept apart from the public field, so OnDestroy unsubscribes from this same controller
        // even if _sceneController is reassigned.
        m_Subscribed = _sceneController;
    }
}

void PlayerSpawnPoint::OnDestroy() {
    if (Mindloft::SceneController* scene = m_Subscribed.Get()) {
        scene->ActiveStatusChanged.Remove(this, &PlayerSpawnPoint::OnActiveStatusChanged);
    }
}

void PlayerSpawnPoint::OnActiveStatusChanged(Mindloft::SceneController*, bool,
                                             Mindloft::SceneController::Record) {
    if (Player* player = Player::Instance()) {
        player->entity()->SetPosition(entity()->Position());
    }
}

}  // namespace tessel
