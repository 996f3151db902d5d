/*
 * Keeps the animator that a game's animations play on and rebinds it on reset; with no animator
 * set, a reset does nothing.
 */
#include "training/minigames/robot/GameRobotAnimator.h"

#include "platform/animation/Animator.h"

namespace Mindloft::MiniGames {

void GameRobotAnimator::SetRobotAnimator(platform::Animator* animator) {
    _animator = platform::Ref<platform::Animator>(animator);
}

void GameRobotAnimator::ResetAnimator() {
    if (_animator) {
        _animator->Rebind();
    }
}

}  // namespace Mindloft::MiniGames
