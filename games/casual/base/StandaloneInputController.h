#pragma once

#include "games/casual/base/InputController.h"

namespace tessel {

// The arrow keys: Left, Right and Down, in that order when several go down in one frame.
class StandaloneInputController : public InputController {
protected:
    void Update() override;
};

}  // namespace tessel
