#pragma once

namespace tessel {

// What a table-top board game offers the room that places it: starting a new game. Found on the
// board's own objects (not a global view), so that each placed board answers for itself.
class BoardGameStart {
public:
    virtual ~BoardGameStart() = default;
    // A game on this device only, or one for everyone at the table.
    virtual void StartNewGame(bool isMultiplayerGame) = 0;
};

}  // namespace tessel
