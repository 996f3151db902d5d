/*
 * Lets a chess table run on its own by writing prompts, results and stored games to the log.
 */
#include "games/chess/cgBoard.h"
#include "games/chess/cgNotation.h"
#include "games/chess/table/ChessTableNetwork.h"
#include "games/chess/table/ChessTableUi.h"
#include "platform/log/Log.h"

namespace tessel {

void LocalChessTableUi::DisplayMovePrompt(ChessUserColor userColor, const std::string& message) {
    platform::Log::Info("[Chess] " + std::string(platform::EnumName(userColor).value_or("?")) + ": " +
                        message);
}

void LocalChessTableUi::GameEnd(bool whiteWins, bool blackWins, cgChessBoardScript::EndGameType endGameType) {
    // White's flag is tested first and wins if both are set; neither set means a draw.
    const char* result = whiteWins ? "White wins" : blackWins ? "Black wins" : "Draw";
    platform::Log::Info(std::string("[Chess] Game over: ") + result + " (" +
                        std::string(platform::EnumName(endGameType).value_or("?")) + ")");
}

void LocalChessTableNetwork::SaveBoard(const cgBoard& board) {
    // Writes the whole game anew each time, replacing the last text, while saveCount keeps
    // counting.
    savedBoard = cgNotation(board).writeFullNotation(cgNotation::NotationType::Algebraic,
                                                     cgNotation::FormatType::None);
    ++saveCount;
    platform::Log::Info("[Chess] Game: " + savedBoard);
}

}  // namespace tessel
