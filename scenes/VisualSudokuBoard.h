#pragma once

#include "scenes/BrainGameParts.h"

namespace tessel::scenes {

// The picture symbols of VisualSudoku as object templates ("SUDO_Symbol0" to "SUDO_Symbol17").
void RegisterVisualSudokuTemplates();
// The board in the play area: the cells of the three grids with their markers, the answer slots for
// one to four symbols, the score and the tick and cross, wired to the manager.
void BuildVisualSudokuBoard(const BrainGameParts& parts);

}  // namespace tessel::scenes
