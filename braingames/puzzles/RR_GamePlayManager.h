#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"

namespace tessel {

// The manager of RainRipples, a non-timer game that ends after a fixed number of answers. The game has
// no entry in the frame's mode dispatch and starts by itself.
class RR_GamePlayManager : public platform::Behaviour {
public:
    int32_t gameMode = 0;
    // What the score manager reads at the end: right answers, points scored, clicks made and the
    // reaction time of the game.
    int32_t correct = 0;
    int32_t score = 0;
    int32_t totalNumberClicked = 0;
    float finalReactionTime = 0.0f;
};

}  // namespace tessel
