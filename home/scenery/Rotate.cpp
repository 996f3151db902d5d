/*
 * Scales the turn about z by the frame time, so the speed does not depend on the frame rate.
 */
#include "home/scenery/Rotate.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace tessel {

void Rotate::Update() {
    const auto dt = static_cast<float>(platform::Time::DeltaTime());
    // A value of 30 gives 30 degrees in one second, a full turn in 12.
    entity()->Rotate({0.0f, 0.0f, rotationsPerMinute * dt});
}

}  // namespace tessel
