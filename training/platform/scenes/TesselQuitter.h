#pragma once

#include "platform/core/Behaviour.h"

namespace Mindloft::Tessel {

// Leaves the in-room training for the home room.
class TesselQuitter : public platform::Behaviour {
public:
    void Quit() { ReturnHome(); }
    // Sets the time scale back to 1 (a paused game may have left it at 0), then hands the user back to
    // the home environment.
    static void ReturnHome();
};

}  // namespace Mindloft::Tessel
