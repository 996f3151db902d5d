#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

enum class SliderDirection : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// Where a pointer ray meets an element's plane, in the element's local x/y space.
std::optional<glm::vec2> RayToLocal(const RectTransform& rect, const platform::Ray& ray);

// A value between a minimum and a maximum, set by dragging a handle or moving with the arrows. In
// whole-number mode values (and the limits) are rounded half to even: 4.5 becomes 4, 5.5 becomes 6.
class Slider : public Selectable,
               public events::DragHandler,
               public events::InitializePotentialDragHandler,
               public events::MoveHandler {
public:
    Event<float> onValueChanged;

    float MinValue() const { return m_Min; }
    void SetMinValue(float value);
    float MaxValue() const { return m_Max; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    SliderDirection Direction() const { return m_Direction; }
    void SetDirection(SliderDirection direction);
    // The fill grows from the start to the value; the handle sits at the value.
    RectTransform* FillRect() const { return m_FillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return m_HandleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(events::PointerEventData& eventData) override;
    void OnDrag(events::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(events::PointerEventData& eventData) override;
    void OnMove(events::AxisEventData& eventData) override;

protected:
    // Every change of the value comes here: drags, moves, SetValue, SetValueWithoutNotify, and the
    // re-clamp after the minimum, the maximum or the whole-number mode changed. A subclass may refuse
    // a value by returning without calling this base, which clamps, rounds, updates the visuals and
    // notifies when asked.
    virtual void Set(float value, bool notify);

private:
    float Clamped(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const events::PointerEventData& eventData);
    int Axis() const;
    bool Reversed() const;

    float m_Min = 0;
    float m_Max = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
};

}  // namespace platform::ui
