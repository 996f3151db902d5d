#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Shows one of its children, chosen at random, when it wakes; the others keep the state the scene
// gave them. Without children it does nothing.
class RandomChildSelection : public platform::Behaviour {
protected:
    void Awake() override;
};

}  // namespace tessel
