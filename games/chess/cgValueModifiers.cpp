/*
 * Picks the square table for a piece kind and reads it with bounds checks.
 */
#include "games/chess/cgValueModifiers.h"

namespace tessel {

const cgValueModifiers::Table* cgValueModifiers::TableFor(int8_t kind) {
    switch (kind) {
        case 1:
        // Only the pawn matches with both signs; a code such as -2 gets no table.
        case -1:
            return &Positions_Pawn;
        case 2:
            return &Positions_Rook;
        case 3:
            return &Positions_Knight;
        case 4:
            return &Positions_Bishop;
        case 5:
            return &Positions_Queen;
        default:
            return nullptr;
    }
}

int32_t cgValueModifiers::ValueAt(const Table& table, int32_t square, size_t squareCount) {
    // On a 64-square board, square 63 is read and square 64 gives 0.
    if (squareCount != table.size() || square < 0 || square >= static_cast<int32_t>(table.size())) {
        return 0;
    }
    return table[static_cast<size_t>(square)];
}

}  // namespace tessel
