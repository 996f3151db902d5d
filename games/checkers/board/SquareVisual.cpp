/*
 * Puts a tile on the pointer's layer as it wakes and passes clicks on it, with this client's
 * colour, to the relay of its table's game.
 */
#include "games/checkers/board/SquareVisual.h"

#include "games/checkers/GameController.h"
#include "games/checkers/board/TableInput.h"
#include "platform/core/Entity.h"

namespace tessel {

void SquareVisual::Awake() {
    Checkers::MakePointerTarget(*entity());
}

void SquareVisual::OnPointerClick(platform::events::PointerEventData&) {
    auto* controller = Checkers::FindGameController(*entity());
    // A table with no relay drops the click.
    if (controller && controller->Relay) {
        controller->Relay->ClickSquare(Id, controller->CurrentUserColor);
    }
}

}  // namespace tessel
