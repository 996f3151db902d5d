#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// The player's follow marker: the rabbit follows it while it is on. Placing it and telling its
// followers come with the reticles; for now it is never on.
class FollowMeReticle : public platform::Behaviour {
public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool on) { isOn = on; }

private:
    bool isOn = false;
};

}  // namespace tessel
