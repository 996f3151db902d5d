/*
 * Starts or restores this client's checkers game and reports to the network controller whether the
 * client is in step with the room.
 */
#include "games/checkers/room/CreateBoard.h"

#include <string>

#include "games/checkers/GameController.h"
#include "games/checkers/room/CheckersNetworkController.h"
#include "platform/core/Entity.h"
#include "rooms/room/PeerValues.h"

namespace Checkers {

using tessel::CheckersNetworkController;

void CreateBoard::StartCheckersFromNetwork(bool isMultiplayerGame, bool isNewGame) {
    auto* game = entity()->GetComponentInChildren<Checkers::GameController>(true);
    auto* network = GetComponent<CheckersNetworkController>();
    if (!game || !network) {
        return;
    }
    game->IsMultiplayerGame = isMultiplayerGame;
    const auto* squares = network->RoomProperty(CheckersNetworkController::kSquaresDataProperty);
    // A shared room without stored squares has nothing to adopt, so it gets a fresh deal like a
    // new game.
    if (isNewGame || !network->SharedRoom() || !squares) {
        game->StartGame();
        network->SetInStep();
        return;
    }
    const auto* checkers = network->RoomProperty(CheckersNetworkController::kCheckerDataProperty);
    // Read before the restore, which may itself change the core instance.
    const bool hadGame = game->CoreInstance != nullptr;
    const bool adopted =
        game->StartGameFromBoardData(tessel::PeerValues::TextOf(squares).value_or(std::string()),
                                     tessel::PeerValues::TextOf(checkers).value_or(std::string()));
    if (adopted) {
        network->SetInStep();
    } else if (!hadGame) {
        // Marked only when there was no earlier game; after a failed restore over an existing one,
        // the step state stays as it was.
        network->SetOutOfStep();
    }
}

}  // namespace Checkers
