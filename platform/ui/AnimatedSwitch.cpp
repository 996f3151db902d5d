/*
 * Keeps the switch's state apart from its look: m_IsOn flips at once in SetOn, while m_Progress
 * follows through a tween or a jump. Both ways end in Apply, which alone moves the knob and
 * colours the background.
 */
#include "platform/ui/AnimatedSwitch.h"

#include "platform/tween/Tweens.h"

namespace platform::ui {

void AnimatedSwitch::SetKnob(RectTransform* knob) {
    m_Knob = knob;
    Apply(m_Progress);
}

void AnimatedSwitch::SetBackground(Graphic* background) {
    m_Background = background;
    Apply(m_Progress);
}

void AnimatedSwitch::Apply(float t) {
    m_Progress = t;
    // Either part may be missing. At t = 0.75 with the default offsets, x is -20 + 40 * 0.75 = 10.
    if (RectTransform* knob = m_Knob.Get()) {
        glm::vec2 p = knob->AnchoredPosition();
        p.x = offX + (onX - offX) * t;
        knob->SetAnchoredPosition(p);
    }
    if (Graphic* background = m_Background.Get()) {
        background->SetColor(offColor + (onColor - offColor) * t);
    }
}

void AnimatedSwitch::SetOn(bool on, bool animate, bool notify) {
    bool changed = on != m_IsOn;
    m_IsOn = on;
    // Stops the old tween so two never drive m_Progress; the new one starts from the progress
    // reached.
    m_Tween.Kill();
    float target = on ? 1.0f : 0.0f;
    if (animate && duration > 0) {
        m_Tween =
            Tweens::To<float>(
                this, [this] { return m_Progress; }, [this](const float& t) { Apply(t); }, target, duration)
                .SetUnscaled(true)
                .SetEase(Ease::OutCubic);
    } else {
        Apply(target);
    }
    // Comes last, so listeners already see the new state.
    if (changed && notify) {
        onValueChanged.Invoke(m_IsOn);
    }
}

void AnimatedSwitch::OnPointerClick(events::PointerEventData&) {
    if (interactable && IsActiveAndEnabled()) {
        Toggle();
    }
}

void AnimatedSwitch::OnDestroy() {
    m_Tween.Kill();
}

}  // namespace platform::ui
