/*
 * Opens the tower game's play scene or its menu through the shared loader.
 */
#include "games/casual/menus/PlayModeScenes.h"

#include "games/casual/menus/CasualScenes.h"

namespace tessel {

void PlayModeScenes::StaticMode() {
    CasualScenes::Load(CasualScenes::kTowerGame);
}

void PlayModeScenes::LoadMenu() {
    CasualScenes::Load(CasualScenes::kTowerMenu);
}

}  // namespace tessel
