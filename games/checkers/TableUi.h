#pragma once

#include <cstdint>

#include "games/checkers/CheckersColors.h"

namespace Checkers {

// End types of a finished game, as the table UI shows them.
enum class GameEndType : int32_t { NoMovesLeft = 0, NoCheckersLeft = 1, Conceded = 2 };

// What the rules model asks of the table's panels. The scene's checkers UI controller implements it.
class TableUi {
public:
    virtual ~TableUi() = default;

    // The table UI also sets the model's `GameEnd`.
    virtual void GameEnd(bool whiteWin, int32_t gameEndType) = 0;
    virtual void DisplayMovePrompt(UserColor userColor) = 0;
    // Hides every panel (a client whose user is not White does so when a game starts).
    virtual void HidePanels() = 0;
};

}  // namespace Checkers
