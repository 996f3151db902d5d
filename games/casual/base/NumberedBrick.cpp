/*
 * Shows a brick's number and colour and runs its timed animations. Colours come from the current
 * theme, both when the index changes and, from Start until OnDestroy, when the theme does. Moves
 * are routines that advance once a frame, and a path is a chain of them, each leg started by the
 * completion of the one before. Landing and merging set an animator trigger and time their
 * completion separately.
 */
#include "games/casual/base/NumberedBrick.h"

#include <memory>
#include <string>

#include <glm/common.hpp>

#include "games/casual/themes/ThemeController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"

namespace tessel {
namespace {

// Starting and stopping must use the same name, or StopMoving would not find the move.
const std::string kBrickMoveRoutine = "Move";

}  // namespace

void NumberedBrick::Awake() {
    m_Rect = platform::Ref<platform::ui::RectTransform>(GetComponent<platform::ui::RectTransform>());
}

void NumberedBrick::Start() {
    m_Theme.Follow(this, [this](const ThemePreset& theme) { UpdateColors(theme); });
}

void NumberedBrick::SetNumber(int32_t value) {
    number = value;
    if (label) {
        label->SetText(std::to_string(number));
    }
}

void NumberedBrick::SetColorIndex(int32_t value) {
    colorIndex = value;
    if (const ThemePresetPtr& theme = ThemeController::Instance().CurrentTheme()) {
        UpdateColors(*theme);
    }
}

// Labelled bricks hold to the ends of the lists; bricks without a label (the block puzzle's) cycle
// through their own list when the theme has one.
void NumberedBrick::UpdateColors(const ThemePreset& theme) {
    if (label) {
        label->SetColor(ClampedColor(theme.labelColors, colorIndex));
    } else if (!theme.spriteNoLabelColors.empty()) {
        const auto count = static_cast<int32_t>(theme.spriteNoLabelColors.size());
        // The remainder of a negative index is negative in C++, hence the added count: with 3
        // colours, -1 gives (-1 + 3) % 3 = 2, and 7 gives 1.
        const int32_t wrapped = ((colorIndex % count) + count) % count;
        Paint(theme.spriteNoLabelColors[static_cast<size_t>(wrapped)]);
        return;
    }
    Paint(ClampedColor(theme.spriteColors, colorIndex));
}

void NumberedBrick::DoLocalMove(glm::vec2 target, std::function<void()> completion) {
    StartRoutine(kBrickMoveRoutine, Move(target, std::move(completion)));
}

void NumberedBrick::StopMoving() {
    StopRoutine(kBrickMoveRoutine);
}

platform::Routine NumberedBrick::Move(glm::vec2 target, std::function<void()> completion) {
    if (!m_Rect) {
        co_return;
    }
    const glm::vec2 start = m_Rect->AnchoredPosition();
    double elapsed = 0;
    while (true) {
        elapsed += platform::Time::DeltaTime();
        // Tested before the division below, so a moveDuration of 0 goes straight to the target.
        if (elapsed >= moveDuration) {
            break;
        }
        m_Rect->SetAnchoredPosition(glm::mix(start, target, static_cast<float>(elapsed / moveDuration)));
        co_await platform::NextFrame();
        // The rectangle may have gone while the routine was waiting for the frame.
        if (!m_Rect) {
            co_return;
        }
    }
    m_Rect->SetAnchoredPosition(target);
    if (completion) {
        completion();
    }
}

void NumberedBrick::DoLocalPath(std::vector<glm::vec2> path, std::function<void()> completion) {
    if (path.empty()) {
        if (completion) {
            completion();
        }
        return;
    }
    // Copied out first, because erasing the front element would invalidate a reference to it.
    const glm::vec2 next = path.front();
    path.erase(path.begin());
    platform::Ref<NumberedBrick> self(this);
    DoLocalMove(next, [self, rest = std::move(path), completion = std::move(completion)]() mutable {
        if (self) {
            self->DoLocalPath(std::move(rest), std::move(completion));
        }
    });
}

void NumberedBrick::Animate(const char* trigger, const char* completionName,
                            std::function<void()> completion) {
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->SetTrigger(trigger);
    }
    // Timed by the clock, not the animator, so it is called even on a brick without one.
    if (completion) {
        Invoke(completionName, kAnimationSeconds, std::move(completion));
    }
}

void NumberedBrick::DoLandingAnimation(std::function<void()> completion) {
    Animate("Land", "LandingComplete", std::move(completion));
}

void NumberedBrick::DoMergingAnimation(std::function<void()> completion) {
    Animate("Merge", "MergingComplete", std::move(completion));
}

void NumberedBrick::DoBlinkingAnimation() {
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->SetTrigger("Blink");
    }
}

void NumberedBrick::OnDestroy() {
    m_Theme.Stop();
}

}  // namespace tessel
