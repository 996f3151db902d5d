/*
 * Moves a shown value towards a clamped target frame by frame, passing it to the fill image if
 * there is one.
 */
#include "platform/ui/ProgressBar.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace platform::ui {

void ProgressBar::SetTargetValue(float target) {
    m_Target = std::clamp(target, 0.0f, 1.0f);
    m_Moving = m_Target != m_Value;
}

void ProgressBar::SetValueImmediate(float value) {
    m_Value = m_Target = std::clamp(value, 0.0f, 1.0f);
    m_Moving = false;
    Show();
}

void ProgressBar::SetFill(Image* fill) {
    m_Fill = fill;
    Show();
}

void ProgressBar::Show() {
    if (Image* fill = m_Fill.Get()) {
        fill->SetFillAmount(m_Value);
    }
}

void ProgressBar::Update() {
    if (!m_Moving) {
        return;
    }
    float step = speed * static_cast<float>(Time::UnscaledDeltaTime());
    // min and max land exactly on the target, so the equality test below can succeed.
    m_Value = m_Value < m_Target ? std::min(m_Value + step, m_Target) : std::max(m_Value - step, m_Target);
    Show();
    if (m_Value == m_Target) {
        // Cleared before the event, so a listener that sets a new target keeps the bar moving.
        m_Moving = false;
        onTargetReached.Invoke();
    }
}

}  // namespace platform::ui
