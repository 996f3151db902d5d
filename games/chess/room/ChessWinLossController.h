#pragma once

#include "games/boardgames/WinLossController.h"

namespace tessel {

// The chess result panel's row of buttons, shown only to the seat that starts the next game.
class ChessWinLossController : public WinLossController {};

}  // namespace tessel
