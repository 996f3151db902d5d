#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// The tower game's menu buttons.
class PlayModeScenes : public platform::Behaviour {
public:
    void StaticMode();
    void LoadMenu();
};

}  // namespace tessel
