#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// An older globe's controls, kept for the scenes that still name them; they do nothing.
class Globe : public platform::Behaviour {
public:
    void StopRotation() {}
    void ZoomToCity() {}
    void OpenPopup() {}
};

}  // namespace tessel
