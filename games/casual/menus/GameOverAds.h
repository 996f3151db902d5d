#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Where an advert would follow a game over; it has no behaviour.
class GameOverAds : public platform::Behaviour {};

}  // namespace tessel
