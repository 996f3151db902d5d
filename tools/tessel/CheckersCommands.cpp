/*
 * Implements the "checkers" script command, which seats the user, sets up positions, plays moves
 * and logs the state of the table in the open scene. CheckLine tests the form of a line first, and
 * the handlers then dereference parsed numbers and pieces without testing them again. The
 * registered run function finds the board and its game inside device.Run and picks a handler by
 * the first word. Seating needs no board, "board" and "state" need a game, and the remaining words
 * also need a CheckersNetworkController instance. Refusals come back as text, while results go to
 * the log through Say.
 */
#include "tools/tessel/CheckersCommands.h"

#include <string>

#include "games/checkers/Core.h"
#include "games/checkers/GameController.h"
#include "games/checkers/board/BoardController.h"
#include "games/checkers/board/LocalTableRelay.h"
#include "games/checkers/room/CheckersNetworkController.h"
#include "games/checkers/room/UiViewController.h"
#include "platform/core/Device.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/text/NumberParse.h"
#include "platform/ui/Text.h"
#include "tools/tessel/ScriptRunner.h"
#include "tools/tessel/TableSeat.h"

namespace tessel::runner {
namespace {

const char* UserColorName(UserColor color) {
    switch (color) {
        case UserColor::White:
            return "White";
        case UserColor::Black:
            return "Black";
        default:
            return "Inactive";
    }
}

// One parsed piece argument: "40@19k" gives id 40, square 19 and king true. The id also decides
// the colour, through Core::StartColorOf.
struct PieceText {
    int32_t id = 0;
    int32_t square = 0;
    bool king = false;
};

// "40@19" or "40@19k".
std::optional<PieceText> ParsePiece(std::string text) {
    PieceText piece;
    // The king mark has to come off before the split, as the text after '@' is parsed as a plain
    // number.
    if (!text.empty() && text.back() == 'k') {
        piece.king = true;
        text.pop_back();
    }
    const size_t at = text.find('@');
    if (at == std::string::npos) {
        return std::nullopt;
    }
    auto id = platform::text::TryParseInt32(text.substr(0, at));
    auto square = platform::text::TryParseInt32(text.substr(at + 1));
    // Squares run from 0 to 63 on the 8 by 8 board. An id passes only if StartColorOf knows a
    // colour for it, which lets RebuildBoard dereference that colour later.
    if (!id || !square || *square < 0 || *square > 63 || !Checkers::Core::StartColorOf(*id)) {
        return std::nullopt;
    }
    piece.id = *id;
    piece.square = *square;
    return piece;
}

// Returns nothing for a well-formed line and an error text otherwise. Only the form is tested
// here: any 32-bit number passes as a seat or as the ID of a click, whether or not the table has
// such a seat, piece or square.
std::optional<std::string> CheckLine(const ScriptLine& line) {
    const std::string& what = line.args[0];
    if (what == "state" && line.args.size() == 1) {
        return std::nullopt;
    }
    if (what == "seat" && line.args.size() == 2 && platform::text::TryParseInt32(line.args[1])) {
        return std::nullopt;
    }
    if (what == "start" && line.args.size() == 2 &&
        (line.args[1] == "together" || line.args[1] == "computer")) {
        return std::nullopt;
    }
    if (what == "click" && line.args.size() == 3 && (line.args[1] == "piece" || line.args[1] == "square") &&
        platform::text::TryParseInt32(line.args[2])) {
        return std::nullopt;
    }
    if (what == "concede" && line.args.size() == 1) {
        return std::nullopt;
    }
    // The side alone is enough, so "board white" with no pieces passes this test too. Pieces start
    // at argument 2, after the word and the side.
    if (what == "board" && line.args.size() >= 2 && (line.args[1] == "white" || line.args[1] == "black")) {
        for (size_t i = 2; i < line.args.size(); ++i) {
            if (!ParsePiece(line.args[i])) {
                return "checkers: bad piece '" + line.args[i] + "' (ID@SQUARE, a start square as id)";
            }
        }
        return std::nullopt;
    }
    return "checkers: unknown form '" + line.rest + "'";
}

void Say(const std::string& text) {
    platform::Log::Info("checkers: " + text);
}

// Builds all 64 squares first, because each checker is created with a pointer to the square it
// stands on. The pieces, the side to move and the start of the game follow in that order. Returns
// the reason if StartGame refuses the position.
std::optional<std::string> RebuildBoard(Checkers::GameController& game, const ScriptLine& line) {
    Checkers::SquaresData squares;
    for (int32_t x = 0; x < 8; ++x) {
        for (int32_t y = 0; y < 8; ++y) {
            const int32_t id = Checkers::Square::IdOf(x, y);
            squares.Insert(id, std::make_shared<Checkers::Square>(id, Checkers::Position(x, y),
                                                                  Checkers::Square::ColorOf(x, y)));
        }
    }
    Checkers::CheckersData checkers;
    for (size_t i = 2; i < line.args.size(); ++i) {
        // Parsed a second time; the dereference relies on CheckLine having accepted this same
        // argument.
        const PieceText piece = *ParsePiece(line.args[i]);
        auto checker = std::make_shared<Checkers::Checker>(piece.id, squares.Get(piece.square),
                                                           *Checkers::Core::StartColorOf(piece.id));
        checker->IsSuperChecker = piece.king;
        checkers.Insert(piece.id, checker);
    }
    // The side to move is handed to the relay before StartGame runs, so it is already in place
    // when the game begins. A table without a LocalTableRelay, or one with no relay behind it,
    // skips this step.
    auto* local = game.GetComponent<Checkers::LocalTableRelay>();
    if (local && local->Relay()) {
        local->Relay()->SetTurnColor(line.args[1] == "white" ? CheckerColor::White : CheckerColor::Black);
    }
    if (auto error = game.StartGame(squares, checkers)) {
        return "checkers: the board was refused: " + *error;
    }
    Say("rebuilt a board of " + std::to_string(checkers.size()) + " pieces");
    return std::nullopt;
}

// The shared room's table: the seat's colour, the room's game and the panel with its texts.
void LogRoomState(const Checkers::GameController& game) {
    // Called only when a CheckersNetworkController instance exists, as the network pointer is used
    // below without a test.
    auto* ui = Checkers::UiViewController::Instance();
    CheckersNetworkController* network = CheckersNetworkController::Instance();
    std::string line = std::string("seat ") + UserColorName(game.CurrentUserColor) + ", game state " +
                       std::to_string(network->GetGameState()) + ", turn " +
                       ColorName(network->GetTurnColor()) + ", panel " +
                       std::to_string(static_cast<int32_t>(ui->currentUiPanel));
    // The result texts are added only while the WinLoss panel is the current one.
    if (ui->currentUiPanel == Checkers::CheckersUiPanel::WinLoss && ui->WinLossHeaderText) {
        line += ": " + ui->WinLossHeaderText->GetText() + " " + ui->WinLossDescriptorText->GetText();
    }
    Say(line);
}

// Carries out the words that need the shared table. It returns no error of its own, because
// CheckLine has already limited the word and its arguments to the forms handled here.
std::optional<std::string> RunRoomCommand(Checkers::GameController& game, const ScriptLine& line) {
    auto* ui = Checkers::UiViewController::Instance();
    const std::string& what = line.args[0];
    if (what == "start") {
        ui->StartNewGame(line.args[1] == "together");
    } else if (what == "concede") {
        // Conceding takes two steps, the button and then the answer true to its question.
        ui->OnConcedeSelect();
        ui->OnDecideConcede(true);
    } else if (what == "click") {
        const int32_t id = *platform::text::TryParseInt32(line.args[2]);
        // As the pointer does: the click goes out with this seat's colour.
        if (line.args[1] == "piece") {
            game.Relay->ClickChecker(id, game.CurrentUserColor);
        } else {
            game.Relay->ClickSquare(id, game.CurrentUserColor);
        }
    }
    return std::nullopt;
}

// Seats the user first and then tells the game about it. With a network controller the seat goes
// through SetupWithNewLocation as a place at the ThirdPartyTable; without one it is set directly
// on the local board's game, if there is one. With neither, the seating and the log line still
// happen.
void Sit(int32_t seat) {
    SitAtGameTable(seat);
    if (CheckersNetworkController* network = CheckersNetworkController::Instance()) {
        network->SetupWithNewLocation(Position::UserPosition::ThirdPartyTable, seat);
    } else if (auto* board = platform::FindFirst<BoardController>();
               board && board->GameControllerComponent) {
        board->GameControllerComponent->SetUserColor(seat);
    }
    Say("seat " + std::to_string(seat));
}

std::string PileText(const std::vector<platform::Ref<CheckerVisual>>& pile) {
    return std::to_string(pile.size());
}

// Logs four lines: the turn with the deal flags, the pieces, the crowns and the two capture piles.
// King 40 on square 19 appears as "40@19k". Before a game has started there is no core, and a
// single line says so.
void LogState(const BoardController& board, const Checkers::GameController& game) {
    const Checkers::Core* core = game.CoreInstance.get();
    if (!core) {
        Say("no game yet");
        return;
    }
    std::string pieces;
    for (const auto& [id, checker] : core->CheckersMap()) {
        pieces += " " + std::to_string(id) + "@" + std::to_string(checker->Square->Id) +
                  (checker->IsSuperChecker ? "k" : "");
    }
    // Crowns are read from the visuals, while the "k" marks above come from the game data.
    // Comparing the two lines shows whether the display follows the rules engine.
    std::string crowns;
    for (const auto& [id, checker] : core->CheckersMap()) {
        const CheckerVisual* visual = board.VisualOf(id);
        if (visual && visual->SuperCheckerRenderer && visual->SuperCheckerRenderer->Enabled()) {
            crowns += " " + std::to_string(id);
        }
    }
    Say(std::string("turn ") + ColorName(core->CurrentMoveColor()) + ", dealing " +
        (*BoardController::IsBoardPreparing ? "yes" : "no") + ", game ready " +
        (*BoardController::IsGameReady ? "yes" : "no") + (core->GameEnd ? ", game over" : ""));
    Say("pieces" + pieces);
    Say("crowns shown:" + (crowns.empty() ? std::string(" none") : crowns));
    Say("captured Black pieces on the White pile: " + PileText(board.CapturedBlackCheckers()) +
        ", captured White pieces on the Black pile: " + PileText(board.CapturedWhiteCheckers()));
}

}  // namespace

void RegisterCheckersCommands(ScriptRunner& runner) {
    ScriptRunner::Command command;
    command.minArgs = 1;
    command.maxArgs = 30;
    command.usage =
        "checkers seat N | board white|black ID@SQUARE[k]... | state | start together|computer | "
        "click piece|square ID | concede";
    command.check = CheckLine;
    command.run = [](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        // The lambda fills this variable by reference, and it is returned once device.Run is back.
        std::optional<std::string> error;
        device.Run([&] {
            const std::string& what = line.args[0];
            // Handled before the board lookup, since Sit also works in a scene without a checkers
            // table.
            if (what == "seat") {
                Sit(*platform::text::TryParseInt32(line.args[1]));
                return;
            }
            auto* board = platform::FindFirst<BoardController>();
            Checkers::GameController* game = board ? board->GameControllerComponent.Get() : nullptr;
            if (!game) {
                error = "checkers: no checkers table is open (scene CheckersTable or CheckersRoom)";
                return;
            }
            // An existing network controller is what marks the table as the shared room's.
            const bool shared = CheckersNetworkController::Instance() != nullptr;
            if (what == "board") {
                error = RebuildBoard(*game, line);
            } else if (what == "state") {
                LogState(*board, *game);
                if (shared) {
                    LogRoomState(*game);
                }
            } else if (!shared) {
                error = "checkers: '" + what + "' needs the shared room's table (scene CheckersRoom)";
            } else {
                error = RunRoomCommand(*game, line);
            }
        });
        return error;
    };
    runner.Register("checkers", std::move(command));
}

}  // namespace tessel::runner
