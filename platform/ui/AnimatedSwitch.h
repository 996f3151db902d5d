#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/events/EventHandlers.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

// An on/off switch whose knob slides between two anchored x positions and whose background changes
// colour, animated over `duration` (real time); a click flips it.
class AnimatedSwitch : public Behaviour, public events::PointerClickHandler {
public:
    Event<bool> onValueChanged;
    float duration = 0.2f;
    float offX = -20;
    float onX = 20;
    Color offColor = Color::Grey();
    Color onColor = Color(0.2f, 0.7f, 0.3f, 1);
    bool interactable = true;

    bool IsOn() const { return m_IsOn; }
    void SetOn(bool on, bool animate = true, bool notify = true);
    void Toggle() { SetOn(!m_IsOn); }
    RectTransform* Knob() const { return m_Knob.Get(); }
    void SetKnob(RectTransform* knob);
    Graphic* Background() const { return m_Background.Get(); }
    void SetBackground(Graphic* background);
    bool IsAnimating() const { return m_Tween.IsActive(); }

    void OnPointerClick(events::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    void Apply(float t);

    bool m_IsOn = false;
    float m_Progress = 0;  // 0 off, 1 on
    Ref<RectTransform> m_Knob;
    Ref<Graphic> m_Background;
    Tween m_Tween;
};

}  // namespace platform::ui
