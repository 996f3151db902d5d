#include "tools/tessel/CheckersCommands.h"

#include <string>

#include "games/checkers/Core.h"
#include "games/checkers/GameController.h"
#include "games/checkers/board/BoardController.h"
#include "games/checkers/board/LocalTableRelay.h"
#include "platform/core/Device.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/text/NumberParse.h"
#include "tools/tessel/ScriptRunner.h"

namespace tessel::runner {
namespace {

struct PieceText {
    int32_t id = 0;
    int32_t square = 0;
    bool king = false;
};

// "40@19" or "40@19k".
std::optional<PieceText> ParsePiece(std::string text) {
    PieceText piece;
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
    if (!id || !square || *square < 0 || *square > 63 || !Checkers::Core::StartColorOf(*id)) {
        return std::nullopt;
    }
    piece.id = *id;
    piece.square = *square;
    return piece;
}

std::optional<std::string> CheckLine(const ScriptLine& line) {
    const std::string& what = line.args[0];
    if (what == "state" && line.args.size() == 1) {
        return std::nullopt;
    }
    if (what == "seat" && line.args.size() == 2 && platform::text::TryParseInt32(line.args[1])) {
        return std::nullopt;
    }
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
        const PieceText piece = *ParsePiece(line.args[i]);
        auto checker = std::make_shared<Checkers::Checker>(piece.id, squares.Get(piece.square),
                                                           *Checkers::Core::StartColorOf(piece.id));
        checker->IsSuperChecker = piece.king;
        checkers.Insert(piece.id, checker);
    }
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

std::string PileText(const std::vector<platform::Ref<CheckerVisual>>& pile) {
    return std::to_string(pile.size());
}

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
    command.usage = "checkers seat N | board white|black ID@SQUARE[k]... | state";
    command.check = CheckLine;
    command.run = [](platform::Device& device, const ScriptLine& line) -> std::optional<std::string> {
        std::optional<std::string> error;
        device.Run([&] {
            auto* board = platform::FindFirst<BoardController>();
            Checkers::GameController* game = board ? board->GameControllerComponent.Get() : nullptr;
            if (!game) {
                error = "checkers: no checkers table is open (scene CheckersTable)";
                return;
            }
            const std::string& what = line.args[0];
            if (what == "seat") {
                game->SetUserColor(*platform::text::TryParseInt32(line.args[1]));
                Say("seat " + line.args[1]);
            } else if (what == "board") {
                error = RebuildBoard(*game, line);
            } else {
                LogState(*board, *game);
            }
        });
        return error;
    };
    runner.Register("checkers", std::move(command));
}

}  // namespace tessel::runner
