#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// A slow turntable: 10 degrees a second about the world's up axis through the origin.
class rotateAround : public platform::Behaviour {
public:
    static constexpr float kDegreesPerSecond = 10.0f;

protected:
    void Update() override;
};

}  // namespace tessel
