/*
 * Lists the squares each kind of piece could reach on an empty board of a given size, without
 * looking at other pieces, checks or castling. Squares are numbered row by row, so a direction is
 * an offset to add to a square, and StepAllowed is the guard that keeps each step from leaving the
 * board or wrapping to the next row. Negative entries in the ray and pawn lists are separators,
 * not squares, and a reader has to handle them before using an entry as an index.
 */
#include "games/chess/cgMoveGenerator.h"

namespace tessel {

cgMoveGenerator::cgMoveGenerator(uint8_t width, uint8_t height)
    : _width(width), _height(height), _maxCellIndex(width * height) {
    // The diagonals are sums of these offsets and the direction lists copy the values, so the
    // order of the assignments matters. With width 8, DOWN is 8 and UP is -8.
    DOWN = _width;
    UP = -_width;
    LEFT_DOWN = LEFT + DOWN;
    RIGHT_DOWN = RIGHT + DOWN;
    RIGHT_UP = RIGHT + UP;
    LEFT_UP = LEFT + UP;

    rookDirections = {UP, LEFT, DOWN, RIGHT};
    queenDirections = {LEFT, LEFT_DOWN, DOWN, RIGHT_DOWN, RIGHT, RIGHT_UP, UP, LEFT_UP};
    kingDirections = queenDirections;
    bishopDirections = {LEFT_UP, RIGHT_UP, LEFT_DOWN, RIGHT_DOWN};
    // A knight's jump is spelled as three single steps so that StepAllowed can check each one; one
    // combined offset could wrap round the side of the board unnoticed.
    patterns = {{{UP, UP, LEFT},
                 {UP, UP, RIGHT},
                 {LEFT, LEFT, UP},
                 {LEFT, LEFT, DOWN},
                 {DOWN, DOWN, LEFT},
                 {DOWN, DOWN, RIGHT},
                 {RIGHT, RIGHT, UP},
                 {RIGHT, RIGHT, DOWN}}};
}

bool cgMoveGenerator::_isLeftDir(int32_t direction) const {
    return direction == LEFT_DOWN || direction == LEFT || direction == LEFT_UP;
}

bool cgMoveGenerator::_isRightDir(int32_t direction) const {
    return direction == RIGHT_DOWN || direction == RIGHT || direction == RIGHT_UP;
}

bool cgMoveGenerator::StepAllowed(int32_t square, int32_t direction) const {
    if (square < 0 || square >= _maxCellIndex) {
        return false;
    }
    const int32_t file = square % _width;
    // The range check below cannot catch this: left from square 8 would give 7, a valid index at
    // the far end of the row above.
    if (_isLeftDir(direction) && file == 0) {
        return false;
    }
    if (_isRightDir(direction) && file == _width - 1) {
        return false;
    }
    const int32_t next = square + direction;
    return next >= 0 && next < _maxCellIndex;
}

bool cgMoveGenerator::_inPawnRow(int32_t square, bool white) const {
    // Row 0 is Black's edge. On eight rows White's pawns start in row 6, squares 48 to 55, and
    // Black's in row 1, squares 8 to 15.
    const int32_t row = white ? _height - 2 : 1;
    return square / _width == row;
}

// Each ray runs from the nearest square outwards and ends with -1, even when it is empty, so a
// reader can drop the rest of a blocked ray and go on after the marker. A rook on square 0 of an 8
// by 8 board gives -1, -1, 8 to 56 in steps of 8, -1, 1 to 7, -1.
std::vector<int32_t> cgMoveGenerator::FindRayMoves(const std::vector<int32_t>& directions,
                                                   int32_t square) const {
    std::vector<int32_t> targets;
    for (int32_t direction : directions) {
        int32_t current = square;
        while (StepAllowed(current, direction)) {
            current += direction;
            targets.push_back(current);
        }
        targets.push_back(-1);
    }
    return targets;
}

std::vector<int32_t> cgMoveGenerator::EmulateRookAt(int32_t square) const {
    return FindRayMoves(rookDirections, square);
}

std::vector<int32_t> cgMoveGenerator::EmulateQueenAt(int32_t square) const {
    return FindRayMoves(queenDirections, square);
}

std::vector<int32_t> cgMoveGenerator::EmulateBishopAt(int32_t square) const {
    return FindRayMoves(bishopDirections, square);
}

std::vector<int32_t> cgMoveGenerator::EmulateKnightAt(int32_t square) const {
    std::vector<int32_t> targets;
    for (const auto& pattern : patterns) {
        int32_t current = square;
        bool allowed = true;
        for (int32_t step : pattern) {
            // One refused step discards the whole jump. From square 0 only two patterns survive,
            // giving 17 and then 10.
            if (!StepAllowed(current, step)) {
                allowed = false;
                break;
            }
            current += step;
        }
        if (allowed) {
            targets.push_back(current);
        }
    }
    return targets;
}

std::vector<int32_t> cgMoveGenerator::EmulateKingAt(int32_t square) const {
    std::vector<int32_t> targets;
    for (int32_t direction : kingDirections) {
        if (StepAllowed(square, direction)) {
            targets.push_back(square + direction);
        }
    }
    return targets;
}

// The forward squares come first, then -2, then the capture squares; -1 appears only after a
// double step. On an 8 by 8 board a white pawn on 52 gives 44, 36, -1, -2, 43, 45, and one on 44
// gives 36, -2, 35, 37.
std::vector<int32_t> cgMoveGenerator::EmulatePawnAt(int32_t square, bool white) const {
    std::vector<int32_t> targets;
    const int32_t forward = white ? UP : DOWN;
    if (StepAllowed(square, forward)) {
        targets.push_back(square + forward);
        if (_inPawnRow(square, white) && StepAllowed(square + forward, forward)) {
            targets.push_back(square + 2 * forward);
            targets.push_back(-1);
        }
    }
    // Written even when no forward step exists, so a reader can rely on it to find where the
    // captures begin.
    targets.push_back(-2);
    const int32_t captures[2] = {white ? LEFT_UP : LEFT_DOWN, white ? RIGHT_UP : RIGHT_DOWN};
    for (int32_t direction : captures) {
        if (StepAllowed(square, direction)) {
            targets.push_back(square + direction);
        }
    }
    return targets;
}

}  // namespace tessel
