/*
 * Writes both level labels and fires an animator trigger; up and down share Show and differ in the
 * level left behind and the trigger played.
 */
#include "training/platform/ui/LevelBarAnimator.h"

#include <string>

namespace Mindloft::UI {
namespace {

// Not localized.
constexpr const char* kLevelPrefix = "Level ";

}  // namespace

void LevelBarAnimator::LevelUp(int32_t nextLevel) {
    // LevelUp(5) shows "Level 4" and "Level 5"; LevelDown(5) shows "Level 6" and "Level 5".
    Show(nextLevel - 1, nextLevel, _levelUpAnimatorTrigger, _levelDownAnimatorTrigger);
}

void LevelBarAnimator::LevelDown(int32_t nextLevel) {
    Show(nextLevel + 1, nextLevel, _levelDownAnimatorTrigger, _levelUpAnimatorTrigger);
}

void LevelBarAnimator::Show(int32_t current, int32_t next, const char* play, const char* reset) {
    if (platform::ui::Text* label = _currentLevel.Get()) {
        label->SetText(kLevelPrefix + std::to_string(current));
    }
    if (platform::ui::Text* label = _nextLevel.Get()) {
        label->SetText(kLevelPrefix + std::to_string(next));
    }
    if (platform::Animator* animator = _animator.Get()) {
        // Cleared first, so an opposite trigger still pending does not compete with the new one.
        animator->ResetTrigger(reset);
        animator->SetTrigger(play);
    }
}

}  // namespace Mindloft::UI
