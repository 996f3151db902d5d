/*
 * Creates a player rig, from Awake if asked or by a direct call: an empty _prefab falls back to
 * the device family's rig, otherwise the template is instantiated under this entity.
 */
#include "training/platform/rig/PlayerSpawner.h"

#include "platform/scenes/SceneManager.h"
#include "training/platform/rig/PlatformManager.h"
#include "training/platform/rig/Player.h"

namespace tessel {

void PlayerSpawner::Awake() {
    if (_spawnOnAwake) {
        Spawn();
    }
}

Player* PlayerSpawner::Spawn() {
    if (_prefab.empty()) {
        return Player::ToInstance(PlatformManager::Family());
    }
    platform::Entity* copy = platform::Instantiate(_prefab, entity());
    return copy ? copy->GetComponent<Player>() : nullptr;
}

}  // namespace tessel
