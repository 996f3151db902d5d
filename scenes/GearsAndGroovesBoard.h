#pragma once

#include "scenes/BrainGameParts.h"

namespace tessel::scenes {

// The gears and grooves of GearsAndGrooves as object templates ("GG_Gear0" to "GG_Gear80" and
// "GG_Groove0" to "GG_Groove80").
void RegisterGearsAndGroovesTemplates();
// The board in the play area: where the gear and the grooves show, the centre the clicked groove
// slides to, the score and the tick and cross, wired to the manager.
void BuildGearsAndGroovesBoard(const BrainGameParts& parts);

}  // namespace tessel::scenes
