#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Marks a game card's template in the scene; it holds no state and has no behaviour.
class GameButtonConfig : public platform::Behaviour {};

}  // namespace tessel
