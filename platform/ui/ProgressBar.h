#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/ui/Image.h"

namespace platform::ui {

// A bar whose shown value moves towards a target value at a fixed speed (units per second of real
// time), filling an image; onTargetReached runs when it gets there.
class ProgressBar : public Behaviour {
public:
    Event<> onTargetReached;
    float speed = 1;

    float Value() const { return m_Value; }
    float TargetValue() const { return m_Target; }
    // 0..1 (clamped).
    void SetTargetValue(float target);
    void SetValueImmediate(float value);
    Image* Fill() const { return m_Fill.Get(); }
    void SetFill(Image* fill);

protected:
    void Update() override;

private:
    void Show();

    float m_Value = 0;
    float m_Target = 0;
    bool m_Moving = false;
    Ref<Image> m_Fill;
};

}  // namespace platform::ui
