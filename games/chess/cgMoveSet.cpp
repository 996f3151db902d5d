/*
 * Pairs every generated target with an ordering value at the same index; markers are copied too,
 * so the set keeps the generator's order.
 */
#include "games/chess/cgMoveSet.h"

#include "games/chess/cgValueModifiers.h"

namespace tessel {

cgMoveSet::cgMoveSet(const std::vector<int32_t>& targets, uint8_t from, int8_t type, size_t squareCount)
    : from(from), type(type) {
    moves.reserve(targets.size());
    positionalValues.reserve(targets.size());
    for (int32_t target : targets) {
        moves.push_back(static_cast<int8_t>(target));
        positionalValues.push_back(_findPositionalValueAt(target, squareCount));
    }
}

int8_t cgMoveSet::_findPositionalValueAt(int32_t target, size_t squareCount) const {
    if (target < 0) {
        return 0;  // a marker
    }
    const cgValueModifiers::Table* table = cgValueModifiers::TableFor(type);
    if (table == nullptr) {
        return 0;  // kings
    }
    // A knight going from a square worth -5 to one worth 3 gains 8; a move to a poorer square
    // comes out negative.
    const int32_t gain = cgValueModifiers::ValueAt(*table, target, squareCount) -
                         cgValueModifiers::ValueAt(*table, from, squareCount);
    return static_cast<int8_t>(gain);
}

}  // namespace tessel
