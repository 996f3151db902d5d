#pragma once

#include <cstdint>

#include "games/checkers/BoardState.h"
#include "games/checkers/Core.h"

namespace Checkers {

// Counts the positions reached after `depth` whole turns, by the same rules as the game model: a
// multi-capture is one turn, and a landing square offered twice (a king's forward capture) is one move.
// A man is crowned when its move ends, as the board view does after the move's animation.
class Perft {
public:
    static uint64_t FromStart(int depth);
    // From a game in progress, a continued capture included; a finished game has no moves.
    static uint64_t Count(const Core& position, int depth);

private:
    static uint64_t CountTurns(const BoardState& board, CheckerColor side, int depth);
    static uint64_t CountLandings(const BoardState& board, CheckerColor side, int from, int depth);
    // Every capture of the piece on `from` in the directions of the mask, continuations included.
    static uint64_t CountCapturesIn(const BoardState& board, CheckerColor side, int from, unsigned directions,
                                    int depth);
    // Plays one capture of the piece on `from` and, while the piece can go on, every continuation.
    static uint64_t CountCapture(const BoardState& board, CheckerColor side, int from, int direction,
                                 int depth);
};

}  // namespace Checkers
