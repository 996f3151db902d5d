/*
 * Builds a square and lists the diagonal positions its piece faces: White toward lower rows, Black
 * toward higher ones, a king both ways.
 */
#include "games/checkers/Square.h"

#include "games/checkers/Checker.h"

namespace Checkers {

Square::Square(int32_t id, Checkers::Position position, SquareColor color)
    : Id(id), Position(position), Color(color) {}

NeighbourPositions Square::Neighbours(bool all) const {
    NeighbourPositions result;
    if (Checker == nullptr) {
        return result;
    }
    if (Checker->IsSuperChecker) {
        all = true;
    }
    if (all || Checker->Color == CheckerColor::White) {
        // No clipping here: a White man on (0, 5) yields (-1, 4) and (1, 4).
        result.Add(Position.X - 1, Position.Y - 1);
        result.Add(Position.X + 1, Position.Y - 1);
    }
    if (all || Checker->Color == CheckerColor::Black) {
        result.Add(Position.X - 1, Position.Y + 1);
        result.Add(Position.X + 1, Position.Y + 1);
    }
    return result;
}

}  // namespace Checkers
