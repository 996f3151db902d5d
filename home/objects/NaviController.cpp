/*
 * Puts the orbit clip at a fixed time on each enable, and does nothing without an animation that
 * has the clip.
 */
#include "home/objects/NaviController.h"

#include "platform/animation/Animation.h"

namespace tessel {

void NaviController::OnEnable() {
    auto* animation = GetComponent<platform::Animation>();
    if (!animation || !animation->HasClip(kOrbitState)) {
        return;
    }
    if (animation->Current() != kOrbitState || !animation->IsPlaying()) {
        animation->Play(kOrbitState);
    }
    animation->SetStateTime(kOrbitStartSeconds);
}

}  // namespace tessel
