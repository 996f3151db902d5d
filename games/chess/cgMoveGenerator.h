#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tessel {

// Computes the geometric moves of every piece kind for one board size. Every generator owns its
// direction values and patterns, so boards built on different threads never share state.
class cgMoveGenerator {
public:
    cgMoveGenerator(uint8_t width, uint8_t height);

    // Direction offsets ("up" is towards rank 8).
    int32_t LEFT = -1;
    int32_t LEFT_DOWN = 7;
    int32_t DOWN = 8;
    int32_t RIGHT_DOWN = 9;
    int32_t RIGHT = 1;
    int32_t RIGHT_UP = -7;
    int32_t UP = -8;
    int32_t LEFT_UP = -9;

    std::vector<int32_t> rookDirections;
    std::vector<int32_t> queenDirections;
    std::vector<int32_t> kingDirections;
    std::vector<int32_t> bishopDirections;
    // Knight patterns, each three single steps, in the order pattern1 ... pattern8.
    std::array<std::array<int32_t, 3>, 8> patterns{};

    std::vector<int32_t> FindRayMoves(const std::vector<int32_t>& directions, int32_t square) const;
    std::vector<int32_t> EmulateRookAt(int32_t square) const;
    std::vector<int32_t> EmulateQueenAt(int32_t square) const;
    std::vector<int32_t> EmulateBishopAt(int32_t square) const;
    std::vector<int32_t> EmulateKnightAt(int32_t square) const;
    std::vector<int32_t> EmulateKingAt(int32_t square) const;
    std::vector<int32_t> EmulatePawnAt(int32_t square, bool white) const;

    // The edge rule: a step in `direction` from `square` stays on the board and does not wrap round
    // the left or right border.
    bool StepAllowed(int32_t square, int32_t direction) const;

private:
    bool _isLeftDir(int32_t direction) const;
    bool _isRightDir(int32_t direction) const;
    bool _inPawnRow(int32_t square, bool white) const;

    int32_t _width;
    int32_t _height;
    int32_t _maxCellIndex;
};

}  // namespace tessel
