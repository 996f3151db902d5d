/*
 * Sets JazzExamin, then picks the jazz mode with `me` as the object to keep.
 */
#include "games/casual/tower/JazzExaminer.h"

#include "games/casual/tower/MusicModeChoice.h"

namespace tessel {

void JazzExaminer::ClickMe() {
    JazzExamin = true;
    MusicModeChoice::Choose(me.Get(), MusicModeChoice::kJazz);
}

}  // namespace tessel
