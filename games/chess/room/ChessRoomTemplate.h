#pragma once

namespace tessel {

// The chess table of the shared room ("ChessRoomTable"): the table with its network identity, the
// network layer, the board games' sounds and confetti, and the panels over it (start, result,
// concede, rules), the two concede buttons and a move prompt on each side. The experience host creates
// it on every client of the room.
class ChessRoomTemplate {
public:
    static constexpr const char* kTemplate = "ChessRoomTable";

    // Registers the template and those it builds on (once per process).
    static void Register();
};

}  // namespace tessel
