#pragma once

#include "scenes/BrainGameParts.h"

namespace tessel::scenes {

// The board of RainRipples in the play area: the water the rain falls on with the rings of its
// drops, the four answer buttons, the answer counter, the score and the tick and cross; the mode
// buttons hand the manager its mode.
void BuildRainRipplesBoard(const BrainGameParts& parts);

}  // namespace tessel::scenes
