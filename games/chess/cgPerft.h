#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/chess/cgBoard.h"

namespace tessel {

// Counting of move trees and the coordinate move form ("e2e4", "e7e8q") other chess programs speak,
// so that the rules can be checked against them.
class cgPerft {
public:
    // Leaf nodes of the strictly legal move tree of the given depth, side to move first.
    static uint64_t Count(cgBoard& board, int depth);
    // The count below each strictly legal move of the side to move, in generator order.
    static std::vector<std::pair<std::string, uint64_t>> Divide(cgBoard& board, int depth);

    // "e2e4"; a move that promotes gets "q".
    static std::string CoordinateText(const cgBoard& board, const cgSimpleMove& m);
    // The strictly legal move of the side to move that the text names; none when it names no such
    // move (promotion is only to a queen, so "e7e8r" names none).
    static std::optional<cgSimpleMove> ParseCoordinate(cgBoard& board, std::string_view text);
    // Plays a list of coordinate moves from the board's position; answers the index of the first move
    // that could not be played, or none when all were played.
    static std::optional<size_t> PlayCoordinates(cgBoard& board, const std::vector<std::string>& texts);
};

}  // namespace tessel
