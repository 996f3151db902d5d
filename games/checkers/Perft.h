#pragma once

#include <cstdint>

#include "games/checkers/Core.h"

namespace Checkers {

// Counts the positions reached after `depth` whole turns, through the rules model itself: a multi-capture
// is one turn, and a landing square offered twice (a king's forward capture) is one move. A man is
// crowned when its move ends, as the board view does after the move's animation.
class Perft {
public:
    static uint64_t FromStart(int depth);
    static uint64_t Count(const Core& position, int depth);

private:
    static uint64_t CountTurns(Core& core, int depth);
    static uint64_t PlayAndCount(const Core& core, int32_t checkerId, int32_t squareId, int depth);
};

}  // namespace Checkers
