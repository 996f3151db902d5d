/*
 * Each game gets a fresh Core, built from the start position or from a stored board, and
 * StartNewGameEvent is raised once that model is prepared. The bot is a routine running inside the
 * current Core, so the paths that replace the model stop it first. MovesAction starts it again for
 * games that are not multiplayer.
 */
#include "games/checkers/GameController.h"

#include "games/checkers/BoardSerializer.h"
#include "platform/log/Log.h"

namespace Checkers {

GameController::GameController() : m_Random(std::random_device{}()) {}

void GameController::StartGame() {
    if (CurrentUserColor != UserColor::White && UiViewComponent) {
        UiViewComponent->HidePanels();
    }
    // The previous game's bot must not play into the new one.
    StopBot();
    IsGameStart = true;
    CoreInstance = std::make_unique<Core>(this);
    CoreInstance->PrepareBoard(CurrentUserColor);
    RaiseStartNewGame();
}

std::optional<std::string> GameController::StartGame(const SquaresData& squaresData,
                                                     const CheckersData& checkersData) {
    // Checked before anything is touched, so a refusal leaves the running game, its bot and
    // IsGameStart as they were.
    if (auto error = Core::ValidateBoard(squaresData, checkersData)) {
        return error;
    }
    StopBot();
    IsGameStart = true;
    // Destroys the previous Core, whose BotMove routine must already be stopped by now.
    CoreInstance = std::make_unique<Core>(this);
    CoreInstance->PrepareBoardFromExistingBoard(squaresData, checkersData);
    RaiseStartNewGame();
    return std::nullopt;
}

// A man is crowned when its move's animation ends, after the move's board was stored, so a stored
// board may hold a man on its crowning row whose crown only the next store would carry.
void GameController::CrownMenOnTheirLastRow(CheckersData& checkers) {
    for (const auto& [id, checker] : checkers) {
        // Parsed data reaches this point before ValidateBoard has seen it, hence the null checks.
        if (checker && checker->Square && checker->Square->Position.Y == checker->CrowningRow()) {
            checker->IsSuperChecker = true;
        }
    }
}

bool GameController::StartGameFromBoardData(const std::string& squaresJson, const std::string& checkersJson) {
    auto board = BoardSerializer::Parse(squaresJson, checkersJson);
    std::optional<std::string> error = board.Error;
    if (!error) {
        CrownMenOnTheirLastRow(board.Checkers);
        error = StartGame(board.Squares, board.Checkers);
    }
    if (!error) {
        return true;
    }
    if (CoreInstance) {
        platform::Log::Error("[Checkers] Refused the stored board, keeping the current one: " + *error);
    } else {
        platform::Log::Error("[Checkers] Refused the stored board, starting from the start position: " +
                             *error);
        StartGame();
    }
    // False even when a new game was started as the fallback.
    return false;
}

void GameController::MovesAction() {
    if (!IsGameStart || IsMultiplayerGame) {
        return;
    }
    // Stopping first keeps at most one bot routine alive, however often this is called.
    StopBot();
    if (CoreInstance) {
        _botMoveCoroutine = StartRoutine(CoreInstance->BotMove());
    }
}

void GameController::Restart() {
    StopBot();
    // While this is false MovesAction returns early, so the bot cannot start during the view's
    // reset; StartGame sets it again.
    IsGameStart = false;
    if (BoardViewCompoennt) {
        BoardViewCompoennt->Reset();
    }
    StartGame();
}

void GameController::SetUserColor(int32_t environmentPositionIndex) {
    switch (environmentPositionIndex) {
        case 0:
            CurrentUserColor = UserColor::White;
            break;
        case 1:
            CurrentUserColor = UserColor::Black;
            break;
        default:
            CurrentUserColor = UserColor::Inactive;
            break;
    }
}

size_t GameController::RandomIndex(size_t count) {
    // With a count of 0, count - 1 would wrap to the largest size_t. A count of 3 draws 0, 1 or 2.
    if (count <= 1) {
        return 0;
    }
    return std::uniform_int_distribution<size_t>(0, count - 1)(m_Random);
}

bool GameController::IsBotRunning() const {
    return _botMoveCoroutine.IsRunning();
}

void GameController::StopBot() {
    if (_botMoveCoroutine) {
        StopRoutine(_botMoveCoroutine);
        _botMoveCoroutine = {};
    }
}

void GameController::RaiseStartNewGame() {
    // Iterates a copy, so a listener may add or remove entries without invalidating the loop.
    const auto listeners = StartNewGameEvent;
    for (const auto& listener : listeners) {
        if (listener) {
            listener();
        }
    }
}

}  // namespace Checkers
