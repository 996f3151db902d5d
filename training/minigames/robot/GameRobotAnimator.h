#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/minigames/MiniGameSeams.h"

namespace platform {
class Animator;
}

namespace Mindloft::MiniGames {

// A game's animations on the guide robot's animator; a game's robot adds one beside that animator.
class GameRobotAnimator : public platform::Behaviour, public IGameRobotAnimator {
public:
    void SetRobotAnimator(platform::Animator* animator);
    void GameWillStart() { ResetAnimator(); }
    void TutorialStart() { ResetAnimator(); }
    // Back to the animator's default state.
    void ResetAnimator() override;

    bool IsDoingAnimation() const { return m_IsDoingAnimation; }

protected:
    void SetIsDoingAnimation(bool doing) { m_IsDoingAnimation = doing; }

    platform::Ref<platform::Animator> _animator;

private:
    bool m_IsDoingAnimation = false;
};

}  // namespace Mindloft::MiniGames
