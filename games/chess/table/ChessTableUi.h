#pragma once

#include <string>

#include "games/chess/table/ChessUserColor.h"
#include "games/chess/table/cgChessBoardScript.h"

namespace tessel {

// What the chess table asks of the chess UI: a short prompt for the local seat and the game's result.
// The room's chess UI implements it; a table without one uses LocalChessTableUi.
class ChessTableUi {
public:
    virtual ~ChessTableUi() = default;
    virtual void DisplayMovePrompt(ChessUserColor userColor, const std::string& message) = 0;
    virtual void GameEnd(bool whiteWins, bool blackWins, cgChessBoardScript::EndGameType endGameType) = 0;
};

// The table's own UI when the scene links none: prompts and results go to the log.
class LocalChessTableUi : public ChessTableUi {
public:
    void DisplayMovePrompt(ChessUserColor userColor, const std::string& message) override;
    void GameEnd(bool whiteWins, bool blackWins, cgChessBoardScript::EndGameType endGameType) override;
};

}  // namespace tessel
