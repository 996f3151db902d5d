/*
 * Plays one fixed state from 0.35 on Awake; without an animator it does nothing.
 */
#include "home/widgets/LoadingAnimationStartTimeModifier.h"

#include "platform/animation/Animator.h"

namespace tessel {

void LoadingAnimationStartTimeModifier::Awake() {
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->Play(kState, kStartTime);
    }
}

}  // namespace tessel
