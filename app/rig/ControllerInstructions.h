#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/tween/Tween.h"

namespace platform {
class Collider;
class LineRenderer;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

// Instruction labels with connecting lines on the pointer controller. They fade in while the user
// looks at the controller or holds it up towards the face, and only appear on the one-controller
// headset.
class ControllerInstructions : public platform::Behaviour {
public:
    static inline platform::PerDevice<std::vector<platform::Ref<ControllerInstructions>>>
        ControllerInstructionsSet;
    static constexpr float kGazeDistance = 10.0f;
    static constexpr float kHeldUpDot = 0.65f;

    platform::Ref<platform::ui::CanvasGroup> m_CanvasGroup;
    platform::Ref<platform::ui::Text> m_BackText;
    platform::Ref<platform::ui::Text> m_SwipeText;
    platform::Ref<platform::ui::Text> m_MainButtonText;
    float TweenDuration = 1.0f;
    platform::Color _VisibleLineColor{1, 1, 1, 1};
    platform::Color _InvisibleLineColor{1, 1, 1, 0};

    static void SetUiOpenText();
    static void SetUiClosedText();

    bool IsShowing() const { return m_Showing; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetTexts(const char* back, const char* swipe, const char* mainButton);
    void Show();
    void Hide();
    void CreateTweens();

    platform::Ref<platform::Collider> m_Collider;
    std::vector<platform::Ref<platform::LineRenderer>> m_Lines;
    platform::Tween m_FadeTween;
    std::vector<platform::Tween> m_LineTweens;
    bool m_Showing = false;
};

}  // namespace tessel
