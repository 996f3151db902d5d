/*
 * Opens the bricks scene when the play button calls it.
 */
#include "games/casual/menus/ToGame.h"

#include "games/casual/menus/CasualScenes.h"

namespace tessel {

void ToGame::Play() {
    CasualScenes::Load(CasualScenes::kBricks);
}

}  // namespace tessel
