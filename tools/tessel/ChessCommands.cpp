/*
 * Implements the "chess" script command for the table held by ChessNetworkController. Check fixes
 * the word, the argument count and the seat range, so Run can index and convert without further
 * tests. Run then finds the table through the network controller and passes the action to the
 * board script or to the UI controller. Problems are returned as text, and the seat and the state
 * are logged.
 */
#include "tools/tessel/ChessCommands.h"

#include <optional>
#include <string>

#include "app/position/UserPosition.h"
#include "games/chess/cgNotation.h"
#include "games/chess/room/ChessNetworkController.h"
#include "games/chess/room/ChessUiViewController.h"
#include "platform/core/Device.h"
#include "platform/log/Log.h"
#include "platform/text/EnumNames.h"
#include "platform/ui/Text.h"
#include "tools/tessel/ScriptRunner.h"
#include "tools/tessel/TableSeat.h"

namespace tessel::runner {
namespace {

using Chess::ChessUiViewController;
using Position::UserPosition;

constexpr const char* kUsage =
    "chess [seat N | start together|computer | pick SQUARE | drop SQUARE | concede | state]";

// Works without a network controller as well: the user is seated either way, and only the room
// setup is skipped. The colour is read after that setup, so the log shows the result of the new
// seat.
std::optional<std::string> Sit(int32_t seat) {
    SitAtGameTable(seat);
    if (ChessNetworkController* network = ChessNetworkController::Instance()) {
        network->SetupWithNewLocation(UserPosition::ThirdPartyTable, seat);
    }
    platform::Log::Info(
        "[Chess] Seated at seat " + std::to_string(seat) + " as " +
        std::string(platform::EnumName(ChessNetworkController::LocalUserColor()).value_or("?")));
    return std::nullopt;
}

// Finds the square's index by its name and uses the same index on the board script. The match is
// exact, including upper and lower case; an unknown name gives null.
cgSquareScript* TileOf(cgChessBoardScript& table, const std::string& name) {
    const cgBoard& board = *table._abstractBoard;
    for (size_t index = 0; index < board.SquareNames.size(); ++index) {
        if (board.SquareNames[index] == name) {
            return table.squareAt(static_cast<int32_t>(index));
        }
    }
    return nullptr;
}

// Needs a table whose _abstractBoard is set, which Run ensures before calling. A null ui only
// leaves out the panel part of the line.
void LogState(cgChessBoardScript& table, ChessUiViewController* ui) {
    const std::string game =
        cgNotation(*table._abstractBoard)
            .writeFullNotation(cgNotation::NotationType::Algebraic, cgNotation::FormatType::None);
    std::string line =
        "[Chess] " + std::string(platform::EnumName(ChessNetworkController::LocalUserColor()).value_or("?")) +
        " seat, " + std::string(platform::EnumName(table.Mode).value_or("?")) + ", game \"" + game + "\"";
    if (ui) {
        line += ", panel " + std::to_string(static_cast<int32_t>(ui->currentUiPanel));
        if (ui->currentUiPanel == ChessUiViewController::ChessUiPanel::WinLoss && ui->WinLossHeaderText) {
            line += ": " + ui->WinLossHeaderText->GetText() + " " + ui->WinLossDescriptorText->GetText();
        }
    }
    platform::Log::Info(line);
}

std::optional<std::string> Run(const ScriptLine& line) {
    const std::string& what = line.args[0];
    if (what == "seat") {
        return Sit(std::stoi(line.args.at(1)));
    }
    ChessNetworkController* network = ChessNetworkController::Instance();
    cgChessBoardScript* table = network ? network->m_Board.Get() : nullptr;
    if (!table) {
        return std::string("no chess table in this scene yet");
    }
    // Start and concede go on without a game because they act through the UI controller. Pick,
    // drop and state dereference _abstractBoard, so they stop here.
    if (!table->_abstractBoard && what != "start" && what != "concede") {
        return std::string("no game at the chess table yet");
    }
    ChessUiViewController* ui = ChessUiViewController::getInstance();
    if (what == "start" && ui) {
        ui->StartNewGame(line.args.at(1) == "together");
    } else if (what == "pick" || what == "drop") {
        cgSquareScript* tile = TileOf(*table, line.args.at(1));
        if (!tile) {
            return "no square named " + line.args[1];
        }
        if (what == "pick") {
            // Pick hands over the piece found on the tile, while drop hands over the tile itself.
            table->_pieceDown(table->livePieceOn(tile));
        } else {
            table->_SelectMoveForPiece(tile);
        }
    } else if (what == "concede" && ui) {
        ui->OnConcedeSelect();
        ui->OnDecideConcede(true);
    } else if (what == "state") {
        LogState(*table, ui);
    }
    return std::nullopt;
}

// Sorts the words into those with one argument and those with none, and answers any other word or
// count with the usage text. Square names are not tested here, since they can only be looked up on
// a live board.
std::optional<std::string> Check(const ScriptLine& line) {
    const std::string& what = line.args[0];
    const bool twoWords = what == "seat" || what == "start" || what == "pick" || what == "drop";
    const bool oneWord = what == "concede" || what == "state";
    if ((twoWords && line.args.size() != 2) || (oneWord && line.args.size() != 1) ||
        (!twoWords && !oneWord)) {
        return std::string("usage: ") + kUsage;
    }
    // One character from '0' to '3' is all that passes, so std::stoi in Run always gets a valid
    // number.
    if (what == "seat" && (line.args[1].size() != 1 || line.args[1][0] < '0' || line.args[1][0] > '3')) {
        return std::string("a seat is 0 to 3");
    }
    if (what == "start" && line.args[1] != "together" && line.args[1] != "computer") {
        return std::string("chess start together|computer");
    }
    return std::nullopt;
}

}  // namespace

void RegisterChessCommands(ScriptRunner& runner) {
    runner.Register("chess", {1, 2, kUsage,
                              [](platform::Device& device, const ScriptLine& line) {
                                  std::optional<std::string> error;
                                  device.Run([&] { error = Run(line); });
                                  return error;
                              },
                              Check});
}

}  // namespace tessel::runner
