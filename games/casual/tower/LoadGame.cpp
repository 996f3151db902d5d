/*
 * Requests the menu scene asynchronously, so Start returns without waiting for the load.
 */
#include "games/casual/tower/LoadGame.h"

#include "games/casual/menus/CasualScenes.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

void LoadGame::Start() {
    platform::SceneManager::Current().LoadSceneAsync(CasualScenes::kMenu);
}

}  // namespace tessel
