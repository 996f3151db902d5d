#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace Checkers {

// Prepares this client's game from the room: a fresh deal for a new game (or while the room holds no
// board yet), else the board the room stores, rebuilt with its crowns and the side to move.
class CreateBoard : public platform::Behaviour {
public:
    // Held by the scene, not read.
    platform::Ref<platform::Entity> m_StartCanvas;

    void StartCheckersFromNetwork(bool isMultiplayerGame, bool isNewGame);
};

}  // namespace Checkers
