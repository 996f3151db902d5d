#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// The guide's orbit animation starts well into its loop each time the guide appears.
class NaviController : public platform::Behaviour {
public:
    static constexpr const char* kOrbitState = "particleorbit2";
    static constexpr float kOrbitStartSeconds = 12.0f;

protected:
    void OnEnable() override;
};

}  // namespace tessel
