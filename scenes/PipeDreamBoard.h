#pragma once

#include "scenes/BrainGameParts.h"

namespace tessel::scenes {

// The pipe pieces and the start and end markers of PipeDream as object templates ("PD_Pipe0" to
// "PD_Pipe3", "PD_Start", "PD_End").
void RegisterPipeDreamTemplates();
// The board in the play area: the three layouts' cells, frames, start and end anchors, 45 patterns
// that each hold a way through, the colours, the score and the tick.
void BuildPipeDreamBoard(const BrainGameParts& parts);

}  // namespace tessel::scenes
