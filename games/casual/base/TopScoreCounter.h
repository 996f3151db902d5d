#pragma once

#include "games/casual/base/ScoreCounter.h"

namespace tessel {

// The current game's best score.
class TopScoreCounter : public ScoreCounter {
public:
    int32_t Value() const override { return State() ? State()->TopScore() : 0; }
};

}  // namespace tessel
