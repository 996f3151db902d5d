#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"

namespace tessel {

// The manager of MemMachine. Its game's template holds it switched off; the brain-game frame writes the
// mode (1 beginner, 2 intermediate, 3 advanced) and then switches it on, so it starts with the mode set.
class MMac_GamePlayManager : public platform::Behaviour {
public:
    int32_t gameMode = 0;
    // What the score system reads at the end: right answers, points scored, clicks made and the answer
    // times of the right answers; the score system writes their mean into `reaction`.
    int32_t correct = 0;
    int32_t score = 0;
    int32_t totalNumberClicked = 0;
    std::vector<float> reactions;
    float reaction = 0.0f;
};

}  // namespace tessel
