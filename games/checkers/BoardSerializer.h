#pragma once

#include <optional>
#include <string>

#include "games/checkers/Core.h"

namespace Checkers {

// The board's stored form, shared by every client of the room: a JSON object of all 64 squares and one of
// the pieces still on the board, each keyed by its id as decimal text, with the colours as numbers.
class BoardSerializer {
public:
    struct ParsedBoard {
        SquaresData Squares;
        CheckersData Checkers;
        // Why the stored board was refused; the maps are then empty.
        std::optional<std::string> Error;
    };

    static std::string SquaresToJson(const SquaresData& squares);
    static std::string CheckersToJson(const CheckersData& checkers);

    // Reads both maps and links each piece with the square of the same id. Anything but a playable
    // board (see `Core::ValidateBoard`) is refused.
    static ParsedBoard Parse(const std::string& squaresJson, const std::string& checkersJson);
};

}  // namespace Checkers
