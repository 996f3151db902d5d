#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tessel {

// Every weight of the chess evaluation and of move ordering. The square tables are indexed by square
// (0 = a8 ... 63 = h1) and read unmirrored for both colours.
class cgValueModifiers {
public:
    using Table = std::array<int8_t, 64>;

    static constexpr int32_t Value_Pawn = 1000;
    static constexpr int32_t Value_Rook = 5000;
    static constexpr int32_t Value_Knight = 3000;
    static constexpr int32_t Value_Bishop = 3150;
    static constexpr int32_t Value_Queen = 9000;
    static constexpr int32_t Value_King = 50000;
    static constexpr int32_t Value_CastlingShortRights = 22;
    static constexpr int32_t Value_CastlingLongRights = 15;
    static constexpr int32_t Value_Castle = 85;
    static constexpr int32_t Value_BishopPairBonus = 200;
    static constexpr int32_t Value_RookPairBonus = 200;

    static constexpr int8_t AlphaBeta_Weight_Capture = 127;
    static constexpr int8_t AlphaBeta_Weight_LongCastle = 30;
    static constexpr int8_t AlphaBeta_Weight_ShortCastle = 30;
    static constexpr int8_t AlphaBeta_Weight_Check = 50;
    static constexpr int8_t AlphaBeta_Strong_Delineation = 20;

    // clang-format off
    static constexpr Table Positions_Pawn = {
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   0,   0,   0,   0,   0,   0,   0,
          3,   3,   5,   5,   5,   5,   3,   3,
        -10,   3,  12,  15,  23,  12,   5, -10,
        -10,   0,  15,  15,  22,  12,   7, -10,
          5,   5,  15,  15,  15,  15,   5,   5,
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   0,   0,   0,   0,   0,   0,   0};
    static constexpr Table Positions_Rook = {
          0,   5,  15,  18,  18,  15,   5,   0,
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   0,   0,   0,   0,   0,   0,   0,
          0,   5,   7,  18,  18,   7,   5,   0};
    static constexpr Table Positions_Knight = {
          0,  -5,   0,   0,   0,   0,  -5,   0,
          0,   0,   0,   5,   5,   0,   0,   0,
          3,   5,  25,  25,  25,  25,   5,   3,
          0,  15,  25,  40,  40,  25,  15,   0,
          0,  15,  25,  40,  40,  25,  15,   0,
          3,   5,  25,  25,  25,  25,   5,   3,
          0,   0,   0,   5,   5,   0,   0,   0,
          0,  -5,   0,   0,   0,   0,  -5,   0};
    static constexpr Table Positions_Bishop = {
        -20,   0,   0,   0,   0,   0,   0, -20,
          0,  22,   5,   5,   5,   5,  22,   0,
         10,   0,  12,  15,  15,  12,   5,  10,
          5,  10,  12,  25,  25,  12,  10,   5,
          5,  10,  12,  25,  25,  12,  10,   5,
         10,   5,  12,  12,  15,  12,   5,  10,
          0,  22,   5,   5,   5,   5,  22,   0,
        -20,   0,   0, -10,   0, -10,   0, -20};
    static constexpr Table Positions_Queen = {
          0,   0,   0,   0,   1,   0,   0,   0,
          0,   2,  15,   0,   6,   0,   0,   0,
          3,   5,   0,   5,   5,   5,   3,   3,
         12,   0,   0,   0,   0,   0,   0,  15,
          0,   0,   0,   0,   0,   0,   0,   0,
          5,   5,  15,  15,   5,   5,   0,   0,
          0,   0,  12,  12,   5,   0,   0,   0,
          0,   0,   0,   0,   1,   0,   0,   0};
    // clang-format on

    // The table of a piece kind (1 or -1 pawn, 2 rook, 3 knight, 4 bishop, 5 queen); none for kings and
    // anything else.
    static const Table* TableFor(int8_t kind);

    // The table's value on a square of a board with `squareCount` squares. The tables describe the
    // 64-square board; on any other size every value is 0, as if each table had been refilled with 0 for
    // that size.
    static int32_t ValueAt(const Table& table, int32_t square, size_t squareCount);
};

}  // namespace tessel
