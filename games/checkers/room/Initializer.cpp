/*
 * Switches the two-player button and its note by the current room's head count, on waking and at
 * each later MultiplayerCheck.
 */
#include "games/checkers/room/Initializer.h"

#include "platform/core/Entity.h"
#include "platform/relay/RelayClient.h"
#include "platform/ui/Button.h"

namespace Checkers {

void Initializer::Awake() {
    MultiplayerCheck();
}

void Initializer::MultiplayerCheck() {
    const platform::relay::Room* room = platform::relay::RelayClient::Of(*GetDevice()).CurrentRoom();
    // Being in no room counts as too few players: the button is disabled and the note shown.
    const bool enoughPlayers = room && room->PlayerCount() >= 2;
    if (multiplayerButton) {
        multiplayerButton->SetInteractable(enoughPlayers);
    }
    if (multiplayerPrompt) {
        multiplayerPrompt->SetActive(!enoughPlayers);
    }
}

}  // namespace Checkers
