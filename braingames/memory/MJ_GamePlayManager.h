#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"

namespace tessel {

// The manager of MahjongMatch. Its game's template holds it switched off; the brain-game frame writes the
// mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
class MJ_GamePlayManager : public platform::Behaviour {
public:
    int32_t gameMode = 0;
    // What the score system reads at the end: pairs found, points scored and, once the time is up, the
    // mean time per cleared board (kept under the click count's name).
    int32_t correct = 0;
    int32_t score = 0;
    float totalNumberClicked = 0.0f;
};

}  // namespace tessel
