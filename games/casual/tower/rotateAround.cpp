/*
 * Scales the turn by the frame's duration, so the speed holds at any frame rate.
 */
#include "games/casual/tower/rotateAround.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace tessel {

void rotateAround::Update() {
    entity()->RotateAround({0, 0, 0}, {0, 1, 0},
                           kDegreesPerSecond * static_cast<float>(platform::Time::DeltaTime()));
}

}  // namespace tessel
