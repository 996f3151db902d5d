// Readers of text that arrives from servers, files on the device and the room.
#include <memory>

#include "app/AppConfig.h"
#include "app/LocalDeviceSettings.h"
#include "content/catalogue/ApiVideo.h"
#include "content/catalogue/CatalogueLists.h"
#include "content/catalogue/ContentHelper.h"
#include "content/catalogue/PlatformContentController.h"
#include "content/catalogue/QuickType.h"
#include "fuzz/FuzzTargets.h"
#include "games/checkers/BoardSerializer.h"
#include "games/chess/cgBoard.h"
#include "games/chess/cgMoveJson.h"
#include "games/chess/cgNotation.h"
#include "platform/core/Device.h"
#include "platform/json/Json.h"

namespace tessel::fuzz {
// The input carries two parts, the sealed text and its secret. When the second part is empty a
// fixed secret takes its place, so input without one still gets as far as ReadContent.
void SealedList(const uint8_t* data, size_t size) {
    auto [cipherText, secret] = SplitAtNul(data, size);
    ContentHelper::ReadContent(cipherText, secret.empty() ? "fuzz-secret" : secret);
}

// Runs the same text through every catalogue reader on the shared device. The lambda copies only
// the view, so the characters stay in the caller's buffer.
void CatalogueJson(const uint8_t* data, size_t size) {
    std::string_view text = AsText(data, size);
    SharedDevice().Run([text] {
        PlatformContentController::SetupVrVideosFromApiServerJson(text);
        PlatformContentController::SetupFlatVideosFromApiServerJson(text);
        PlatformContentController::SetupAppsFromApiServerJson(text);
        PlatformContentController::SetupCategories(text);
        QuickType::ApiContent::FromJsonText(text);
        // ApiVideo reads parsed JSON, unlike the readers above, and is written back to text to
        // exercise the other direction as well.
        if (auto json = platform::json::Parse(text)) {
            ApiVideo::FromJson(*json).ToJsonText();
        }
    });
}

void Configuration(const uint8_t* data, size_t size) {
    std::string text(AsText(data, size));
    SharedDevice().Run([&text] {
        // A fresh configuration for each input, so values merged from one input cannot carry over
        // into the next. Describe follows the merge in order to run over the merged values.
        AppConfig config;
        config.MergeJsonText(text, "config.json");
        config.Describe();
        if (auto json = platform::json::Parse(text)) {
            LocalDeviceSettings::FromJson(*json).ToJson();
        }
    });
}

// Reads a game's notation and, only if that succeeds, plays it onto a second board, apart from the
// one the notation was built on.
void ChessNotation(const uint8_t* data, size_t size) {
    cgBoard board;
    cgNotation notation(board);
    if (notation.Read(AsText(data, size))) {
        cgBoard replay;
        replay.LoadGame(notation);
    }
}

// The first part of the input is a stored game, the second a move sent to the table. The game is
// loaded first so that the move is judged in its position; if it cannot be read, loading is
// skipped and the move is still tried.
void ChessRoomMessages(const uint8_t* data, size_t size) {
    auto [stored, sent] = SplitAtNul(data, size);
    cgBoard board;
    cgNotation notation(board);
    if (notation.Read(stored)) {
        board.LoadGame(notation);
    }
    // As a table takes a received move: read for each kind, then only a legal move of that kind.
    for (cgMoveKind kind : {cgMoveKind::Simple, cgMoveKind::Castling, cgMoveKind::EnPassant}) {
        std::string error;
        const auto move = MoveFromJson(sent, kind, error);
        if (!move) {
            continue;
        }
        // The received move only selects among the board's own legal moves for the side to move;
        // what gets played is the candidate, not the message. The return after the move matters,
        // since the remaining candidates belong to the position before it.
        for (cgSimpleMove& candidate : board.findStrictLegalMoves(board.whiteTurnToMove())) {
            if (candidate.sameSquares(*move) && candidate.kind == move->kind &&
                board.verifyLegality(candidate)) {
                board.move(candidate);
                return;
            }
        }
    }
}

// Parses the two parts as squares and checkers, and writes them back only when the parse reported
// no error.
void CheckersBoard(const uint8_t* data, size_t size) {
    auto [squares, checkers] = SplitAtNul(data, size);
    auto board = Checkers::BoardSerializer::Parse(squares, checkers);
    if (!board.Error) {
        Checkers::BoardSerializer::SquaresToJson(board.Squares);
        Checkers::BoardSerializer::CheckersToJson(board.Checkers);
    }
}

}  // namespace tessel::fuzz
