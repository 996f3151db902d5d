#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessel {

// The geometric moves of one piece kind on one square: target squares in generator order with
// markers, and one ordering value per entry.
class cgMoveSet {
public:
    static constexpr int8_t RayEnd = -1;         // closes a ray (and follows a pawn's double step)
    static constexpr int8_t CaptureMarker = -2;  // in a pawn set: the entries after it are captures

    uint8_t from = 0;
    std::vector<int8_t> moves;
    int8_t type = 0;  // 1 white pawn, -1 black pawn, 2 rook, 3 knight, 4 bishop, 5 queen, 6 king
    std::vector<int8_t> positionalValues;

    cgMoveSet() = default;
    cgMoveSet(const std::vector<int32_t>& targets, uint8_t from, int8_t type, size_t squareCount = 64);

private:
    int8_t _findPositionalValueAt(int32_t target, size_t squareCount) const;
};

}  // namespace tessel
