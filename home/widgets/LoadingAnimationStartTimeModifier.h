#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Starts the loading circle's animation part way through, so that several circles do not turn in step.
class LoadingAnimationStartTimeModifier : public platform::Behaviour {
public:
    static constexpr const char* kState = "Circle Glass";
    static constexpr float kStartTime = 0.35f;

protected:
    void Awake() override;
};

}  // namespace tessel
