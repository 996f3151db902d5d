#pragma once

namespace tessel {

// The checkers table of the shared room ("CheckersRoomTable"): the checkers table with its network
// identity, the relay layer that keeps every client's game in step, the board games' confetti, and
// the panels beside the board (start, result, concede, rules), the two concede buttons and a move
// prompt on each side. The experience host creates it on every client of the room.
class CheckersRoomTemplate {
public:
    static constexpr const char* kTemplate = "CheckersRoomTable";

    // Registers the template and those it builds on (once per process).
    static void Register();
};

}  // namespace tessel
