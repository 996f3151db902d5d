#pragma once

#include "scenes/BrainGameParts.h"

namespace tessel::scenes {

// The numbered objects of MemMachine as object templates ("MMac_Object0" to "MMac_Object48").
void RegisterMemMachineTemplates();
// The board in the play area: the places of the shown objects and of the asked one, the YES and NO
// buttons with the question, the score and the tick and cross, wired to the manager and the menu.
void BuildMemMachineBoard(const BrainGameParts& parts);

}  // namespace tessel::scenes
