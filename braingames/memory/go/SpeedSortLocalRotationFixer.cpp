/*
 * Resets its object's local rotation to the identity quaternion, w first.
 */
#include "braingames/memory/go/SpeedSortLocalRotationFixer.h"

#include "platform/core/Entity.h"

namespace tessel {

void SpeedSortLocalRotationFixer::Start() {
    entity()->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace tessel
