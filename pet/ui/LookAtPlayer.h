#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Keeps its object upright and turned towards the user, so a panel on a stand in the room reads
// from where the user is.
class LookAtPlayer : public platform::Behaviour {
protected:
    void Update() override;
};

}  // namespace tessel
