/*
 * Picks the default music mode, passing `me` as the object to keep.
 */
#include "games/casual/tower/DefaultMode.h"

#include "games/casual/tower/MusicModeChoice.h"

namespace tessel {

void DefaultMode::ClickMe() {
    MusicModeChoice::Choose(me.Get(), MusicModeChoice::kDefault);
}

}  // namespace tessel
