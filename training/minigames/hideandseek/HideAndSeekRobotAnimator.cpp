/*
 * Plays the guide's animation states by name and tracks whether one is still under way. The public
 * actions go through PlayState, which raises the flag for every state but idle; Update lowers it
 * when the state has ended, and ResetAnimator rebinds only while it is up.
 */
#include "training/minigames/hideandseek/HideAndSeekRobotAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"

namespace Mindloft::MiniGames::HideAndSeek {

const char* HideAndSeekRobotAnimator::FoundState(int32_t number) {
    static constexpr const char* kStates[kFoundStates] = {ROBOT_FOUND_1, ROBOT_FOUND_2, ROBOT_FOUND_3,
                                                          ROBOT_FOUND_4};
    // A number outside 1 to 4 falls back to the first dance instead of reading past the table.
    if (number < 1 || number > kFoundStates) {
        return ROBOT_FOUND_1;
    }
    return kStates[number - 1];
}

void HideAndSeekRobotAnimator::PlayState(const char* state) {
    if (!_animator) {
        return;
    }
    _animator->Play(state);
    // Wrapped in std::string so that the characters are compared and not the two pointers.
    SetIsDoingAnimation(std::string(state) != ROBOT_IDLE);
}

void HideAndSeekRobotAnimator::Idle() {
    PlayState(ROBOT_IDLE);
}

void HideAndSeekRobotAnimator::Disappear() {
    PlayState(ROBOT_VANISHING_STOCK);
}

void HideAndSeekRobotAnimator::DisappearQuickly() {
    PlayState(ROBOT_IDLE_TO_TELEPORT_FAST_IN);
}

void HideAndSeekRobotAnimator::Appear() {
    PlayState(ROBOT_TELEPORT_TO_IDLE);
}

int32_t HideAndSeekRobotAnimator::Reveal(std::optional<bool> randomizeAnimation) {
    if (!randomizeAnimation.value_or(true)) {
        Appear();
        return 0;
    }
    // The upper bound is exclusive, so Range(1, 5) gives 1 to 4. A draw equal to the last dance is
    // repeated: after 2, only 1, 3 or 4 can come. The initial -1 matches no draw, so the first
    // dance is free.
    int32_t number = platform::Random::Range(1, kFoundStates + 1);
    while (number == _lastAnimationIndex) {
        number = platform::Random::Range(1, kFoundStates + 1);
    }
    _lastAnimationIndex = number;
    PlayState(FoundState(number));
    return number;
}

void HideAndSeekRobotAnimator::ResetAnimator() {
    platform::Log::Info(std::string("Reset animator. Is doing animation: ") +
                        (IsDoingAnimation() ? "True" : "False"));
    if (IsDoingAnimation()) {
        platform::Log::Info("rebind animator");
        if (_animator) {
            _animator->Rebind();
        }
        SetIsDoingAnimation(false);
    }
}

// A state that has played through once (or a looping one) counts as done.
void HideAndSeekRobotAnimator::Update() {
    if (!IsDoingAnimation() || !_animator) {
        return;
    }
    platform::AnimatorStateInfo state = _animator->GetCurrentStateInfo();
    if (state.loop || state.normalizedTime >= 1.0f) {
        SetIsDoingAnimation(false);
    }
}

}  // namespace Mindloft::MiniGames::HideAndSeek
