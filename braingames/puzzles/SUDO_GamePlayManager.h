#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"

namespace tessel {

// The manager of VisualSudoku. Its game's template holds it switched off; the brain-game frame writes the
// mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
class SUDO_GamePlayManager : public platform::Behaviour {
public:
    int32_t gameMode = 0;
    // What the score system reads at the end: right answers, points scored and clicks made.
    int32_t correct = 0;
    int32_t score = 0;
    int32_t totalNumberClicked = 0;
};

}  // namespace tessel
