/*
 * Starts one tween to a scale of 13 on each axis.
 */
#include "braingames/frame/ui/Scaler.h"

#include "platform/tween/Tweens.h"

namespace tessel {

void Scaler::Start() {
    platform::Tweens::Scale(entity(), glm::vec3(kScale), kSeconds);
}

}  // namespace tessel
