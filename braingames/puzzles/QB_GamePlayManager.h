#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"

namespace tessel {

// The manager of QuickBlocks. The game has no entry in the frame's mode dispatch and starts by
// itself; its score system only opens modes and scores when the game's end calls it.
class QB_GamePlayManager : public platform::Behaviour {
public:
    int32_t gameMode = 0;
    // What the score system reads at the end: right answers, points scored and clicks made.
    int32_t correct = 0;
    int32_t score = 0;
    int32_t totalNumberClicked = 0;
};

}  // namespace tessel
