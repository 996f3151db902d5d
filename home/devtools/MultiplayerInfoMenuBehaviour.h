#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Marks the multiplayer information menu of a test scene; it has no behaviour of its own.
class MultiplayerInfoMenuBehaviour : public platform::Behaviour {};

}  // namespace tessel
