/*
 * Adds the smoothed frame time to a running total and computes the position afresh from it each
 * frame, while z stays as it was. The optional turn starts again from 0 in every cycle.
 */
#include "home/devtools/InterpTester.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace tessel {

void InterpTester::Update() {
    if (CycleTime <= 0.0f) {
        return;
    }
    m_Elapsed += static_cast<float>(platform::Time::SmoothDeltaTime());
    const auto cycle = static_cast<long>(std::floor(m_Elapsed / CycleTime));
    // With CycleTime 2 and 5 seconds elapsed, cycle is 2 and t is 0.5: an even cycle, so halfway
    // from Start to End.
    const float t = (m_Elapsed - static_cast<float>(cycle) * CycleTime) / CycleTime;
    const bool forward = cycle % 2 == 0;
    const glm::vec2 point =
        Kettleforge::Interpolator::Interpolate(forward ? Start : End, forward ? End : Start, t, Style);
    const glm::vec3 position = entity()->LocalPosition();
    entity()->SetLocalPosition({point.x, point.y, position.z});
    if (testRotation) {
        entity()->SetLocalEulerAngles(
            {0.0f, 0.0f, Kettleforge::Interpolator::Interpolate(0.0f, targetCycleRotation, t, Style)});
    }
}

}  // namespace tessel
