/*
 * Sets the flag, then passes `me` on as the classical choice.
 */
#include "games/casual/tower/classicalMode.h"

#include "games/casual/tower/MusicModeChoice.h"

namespace tessel {

void classicalMode::ClickMe() {
    ClassicalExaminer = true;
    MusicModeChoice::Choose(me.Get(), MusicModeChoice::kClassical);
}

}  // namespace tessel
