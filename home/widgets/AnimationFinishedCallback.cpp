/*
 * Clears a named animator flag when the state is left, so code reading that flag can tell the
 * state has ended.
 */
#include "home/widgets/AnimationFinishedCallback.h"

#include "platform/animation/Animator.h"

namespace tessel {

void AnimationFinishedCallback::OnStateExit(platform::Animator& animator,
                                            const platform::AnimatorStateInfo& /*state*/) {
    animator.SetBool(TrueWhenFinished, false);
}

}  // namespace tessel
