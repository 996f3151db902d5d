/*
 * Switches the result panel's button row on or off; while ButtonPanel is unset, both calls do
 * nothing.
 */
#include "games/chess/room/ChessWinLossController.h"

#include "platform/core/Entity.h"

namespace tessel {

void ChessWinLossController::EnableButtonPanel() {
    if (ButtonPanel) {
        ButtonPanel->SetActive(true);
    }
}

void ChessWinLossController::DisableButtonPanel() {
    if (ButtonPanel) {
        ButtonPanel->SetActive(false);
    }
}

}  // namespace tessel
