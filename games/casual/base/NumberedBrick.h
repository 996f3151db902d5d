#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "games/casual/base/Brick.h"
#include "games/casual/themes/ThemeFollower.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tessel {

// A brick on a casual board: its number (shown by its label, when it has one), its colour index into
// the current theme's lists, and its animations. From its start it follows the current theme until
// it is destroyed.
//
// Completions are called on the brick's own frame; a brick deactivated or destroyed mid-move never
// calls its move's completion, and one destroyed before a landing or merge completes never calls it.
class NumberedBrick : public Brick {
public:
    static constexpr float kAnimationSeconds = 0.25f;

    platform::Ref<platform::ui::Text> label;
    float moveDuration = 0.1f;

    int32_t Number() const { return number; }
    void SetNumber(int32_t value);
    int32_t ColorIndex() const { return colorIndex; }
    void SetColorIndex(int32_t value);
    void UpdateColors(const ThemePreset& theme);

    // Straight to the target in moveDuration seconds, starting where the brick is.
    void DoLocalMove(glm::vec2 target, std::function<void()> completion);
    // Through each position in turn; at once for an empty list.
    void DoLocalPath(std::vector<glm::vec2> path, std::function<void()> completion);
    // Ends the moves under way where the brick is; their completions are never called.
    void StopMoving();
    void DoLandingAnimation(std::function<void()> completion);
    void DoMergingAnimation(std::function<void()> completion);
    void DoBlinkingAnimation();
    // The blinking ends with its animation or with the brick.
    void DoStopBlinking() {}

    platform::ui::RectTransform* Rect() const { return m_Rect.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    platform::Routine Move(glm::vec2 target, std::function<void()> completion);
    void Animate(const char* trigger, const char* completionName, std::function<void()> completion);

    int32_t number = 0;
    int32_t colorIndex = 0;
    platform::Ref<platform::ui::RectTransform> m_Rect;
    ThemeFollower m_Theme;
};

}  // namespace tessel
