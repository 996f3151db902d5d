/*
 * Each update adds 45 degrees times the frame's length to the local y angle, so the turning speed
 * does not depend on the frame rate.
 */
#include "pet/objects/LaunchableRotator.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace tessel {

void LaunchableRotator::Update() {
    glm::vec3 angles = entity()->LocalEulerAngles();
    angles.y += kDegreesPerSecond * static_cast<float>(platform::Time::DeltaTime());
    entity()->SetLocalEulerAngles(angles);
}

}  // namespace tessel
