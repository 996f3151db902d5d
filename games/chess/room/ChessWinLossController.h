#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// The chess result panel's row of buttons, shown only to the seat that starts the next game.
class ChessWinLossController : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> ButtonPanel;

    void EnableButtonPanel();
    void DisableButtonPanel();
};

}  // namespace tessel
