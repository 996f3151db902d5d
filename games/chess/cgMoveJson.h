#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/chess/cgSimpleMove.h"

namespace tessel {

// The JSON form in which a move travels between the clients of a shared table: one compact object
// with "from", "to", "capturedType", "positionalVal", "val", "bestResponse" (a nested object of the
// same base members, or null) and "queened"; a castling move adds "secondFrom" and "secondTo", an
// en-passant move "attackingSquare". Readers match members by name.
std::string MoveToJson(const cgSimpleMove& move);

// Reads a received move of a kind. Squares must lie on the board (0 to 63); "from", "to" and the
// kind's own squares must be present. Gives none, with the reason in `error`, for anything else.
std::optional<cgSimpleMove> MoveFromJson(std::string_view text, cgMoveKind kind, std::string& error);

}  // namespace tessel
