#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// On the rain and ripple effects: they keep their own size whatever the board is scaled to.
class RainRippleConstant : public platform::Behaviour {
public:
    void RainRippleConstantTransform() {}

protected:
    void Start() override;
};

}  // namespace tessel
