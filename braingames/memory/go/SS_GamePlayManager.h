#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"

namespace varnesse::go {

// The manager of the second SpeedSort, whose objects are sent along routes. Its game's template holds
// it switched off until the game starts it.
class SS_GamePlayManager : public platform::Behaviour {
public:
    int32_t gameMode = 0;
    // What the score system reads at the end: right answers, points scored and clicks made.
    int32_t correct = 0;
    int32_t score = 0;
    int32_t totalNumberClicked = 0;
};

}  // namespace varnesse::go
