#pragma once

#include <cstdint>

#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Mindloft::UI {

// The level bar of a game: shows the level left and the level reached, and plays the up or down
// animation.
class LevelBarAnimator : public platform::Behaviour {
public:
    static constexpr const char* _levelUpAnimatorTrigger = "LevelUp";
    static constexpr const char* _levelDownAnimatorTrigger = "LevelDown";

    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::ui::Text> _currentLevel;
    platform::Ref<platform::ui::Text> _nextLevel;

    void LevelUp(int32_t nextLevel);
    void LevelDown(int32_t nextLevel);

private:
    void Show(int32_t current, int32_t next, const char* play, const char* reset);
};

}  // namespace Mindloft::UI
