#pragma once

#include <vector>

#include "games/chess/cgBoard.h"

namespace tessel::chesstesting {

// The board's move lists as the first, straightforward generator made them: both sides' pseudo-legal
// moves listed in full, the opponent's list walked for checks, pins and attacked squares, and every
// candidate of the strict list played and taken back. The board's own generator must give the same
// lists, in the same order, with the same side effects.
std::vector<cgSimpleMove> ReferenceLegalMoves(cgBoard& board, bool asWhite);
std::vector<cgSimpleMove> ReferenceStrictLegalMoves(cgBoard& board, bool asWhite);

}  // namespace tessel::chesstesting
