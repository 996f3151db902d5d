/*
 * Switches the result panel's button row on and off, doing nothing while `ButtonPanel` is unset.
 */
#include "games/boardgames/WinLossController.h"

#include "platform/core/Entity.h"

namespace tessel {

void WinLossController::EnableButtonPanel() {
    if (ButtonPanel) {
        ButtonPanel->SetActive(true);
    }
}

void WinLossController::DisableButtonPanel() {
    if (ButtonPanel) {
        ButtonPanel->SetActive(false);
    }
}

}  // namespace tessel
