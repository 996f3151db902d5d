#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "toolkit/util/Interpolator.h"

namespace tessel {

// Shows an easing style: moves its object from Start to End and back, one cycle each way, and can
// turn it about the view axis within each cycle.
class InterpTester : public platform::Behaviour {
public:
    glm::vec2 Start{0.0f};
    glm::vec2 End{1.0f, 0.0f};
    float CycleTime = 1.0f;
    Kettleforge::InterpolationStyle Style = Kettleforge::InterpolationStyle::Linear;
    bool testRotation = false;
    float targetCycleRotation = 90.0f;

protected:
    void Update() override;

private:
    float m_Elapsed = 0.0f;
};

}  // namespace tessel
