#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "games/checkers/BoardView.h"
#include "games/checkers/CheckersColors.h"
#include "games/checkers/Core.h"
#include "games/checkers/TableUi.h"
#include "games/checkers/TurnRelay.h"
#include "platform/core/Behaviour.h"
#include "platform/routines/Routine.h"

namespace Checkers {

// Creates the rules model of each game and drives the bot that plays Black against the White seat.
class GameController : public platform::Behaviour {
public:
    // Raised after each new model has been prepared.
    std::vector<std::function<void()>> StartNewGameEvent;
    BoardView* BoardViewCompoennt = nullptr;
    TableUi* UiViewComponent = nullptr;
    // The room's turn and the clicks sent to every client.
    TurnRelay* Relay = nullptr;
    bool IsGameStart = false;
    // False: the White seat plays against the bot.
    bool IsMultiplayerGame = false;
    // A client whose user has not sat down yet must not act or run the bot.
    UserColor CurrentUserColor = UserColor::Inactive;
    std::unique_ptr<Core> CoreInstance;

    GameController();

    void StartGame();
    // A rebuilt game. A board that cannot be played is refused with the reason; the running game stays.
    std::optional<std::string> StartGame(const SquaresData& squaresData, const CheckersData& checkersData);
    // A rebuilt game from the board's stored JSON form. When the stored board is refused, the running game
    // is kept, or, when there is none, a new game starts from the start position; both are logged.
    // Returns true when the stored board was adopted.
    bool StartGameFromBoardData(const std::string& squaresJson, const std::string& checkersJson);
    void MovesAction();
    void EndTurn() { MovesAction(); }
    void Restart();
    // Seat 0 plays White, seat 1 Black, any other seat watches.
    void SetUserColor(int32_t environmentPositionIndex);

    void SetRandomSeed(uint32_t seed) { m_Random.seed(seed); }
    // A number from 0 to count - 1, for the bot's draws.
    size_t RandomIndex(size_t count);
    bool IsBotRunning() const;

private:
    static void CrownMenOnTheirLastRow(CheckersData& checkers);
    void StopBot();
    void RaiseStartNewGame();

    platform::RoutineHandle _botMoveCoroutine;
    std::mt19937 m_Random;
};

}  // namespace Checkers
