#pragma once

#include "scenes/BrainGameParts.h"

namespace tessel::scenes {

// The card of SomethingSimilar as an object template ("SS_Card").
void RegisterSomethingSimilarTemplates();
// The board in the play area: the nine card slots, the parents of picked and unpicked cards, the
// twelve shapes, six plain and thirty-six patterned surfaces, the score and the tick and cross.
void BuildSomethingSimilarBoard(const BrainGameParts& parts);

}  // namespace tessel::scenes
