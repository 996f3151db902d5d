#pragma once

#include "platform/core/Behaviour.h"

namespace tessel {

// Grows its object to 13 times over a second when it starts.
class Scaler : public platform::Behaviour {
public:
    static constexpr float kScale = 13.0f;
    static constexpr float kSeconds = 1.0f;

protected:
    void Start() override;
};

}  // namespace tessel
