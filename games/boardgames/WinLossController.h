#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}

namespace tessel {

// A board game's result panel: its row of buttons, shown only to the seat that starts the next game.
class WinLossController : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> ButtonPanel;

    void EnableButtonPanel();
    void DisableButtonPanel();
};

}  // namespace tessel
