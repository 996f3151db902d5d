#pragma once

#include <functional>

#include "platform/core/Behaviour.h"

namespace tessel {

// The place for taking over a room whose host went away; the shared room's relay service keeps
// the room itself, so there is nothing to do yet beyond naming the notice.
class QuibblyNetworkMigrationManager : public platform::Behaviour {
public:
    using LostConnectionToHostDelegate = std::function<void()>;
};

}  // namespace tessel
