/*
 * Turns its entity about the z axis by degreesPerSecond times the frame's duration, so the speed
 * does not depend on the frame rate.
 */
#include "pet/phone/SpinningLoaderImage.h"

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace tessel {

void SpinningLoaderImage::Update() {
    glm::vec3 angles = entity()->LocalEulerAngles();
    angles.z += static_cast<float>(platform::Time::DeltaTime()) * degreesPerSecond;
    entity()->SetLocalEulerAngles(angles);
}

}  // namespace tessel
