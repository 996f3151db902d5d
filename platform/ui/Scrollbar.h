/*
 * Declares a draggable handle that stores its value, size, step count and direction, and derives
 * the handle's anchors from them. Interaction state and colours come from Selectable, and the
 * direction type is shared with the slider.
 */
#pragma once

#include <cstdint>

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

namespace platform::ui {

// A handle of a given size (fraction of the track) at a position 0..1 along a track.
class Scrollbar : public Selectable,
                  public events::BeginDragHandler,
                  public events::DragHandler,
                  public events::InitializePotentialDragHandler {
public:
    Event<float> onValueChanged;

    float Value() const { return m_Value; }
    void SetValue(float value);
    // Still clamps, snaps and moves the handle; only the event is left out.
    void SetValueWithoutNotify(float value);
    float HandleSize() const { return m_Size; }
    void SetHandleSize(float size);
    // 0 or 1: continuous; otherwise the value snaps to this many steps.
    int NumberOfSteps() const { return m_Steps; }
    // Snaps the current value again at once, which can raise onValueChanged.
    void SetNumberOfSteps(int steps);
    SliderDirection Direction() const { return m_Direction; }
    void SetDirection(SliderDirection direction);
    RectTransform* HandleRect() const { return m_HandleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(events::PointerEventData& eventData) override;
    void OnBeginDrag(events::PointerEventData& eventData) override;
    void OnDrag(events::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(events::PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void DragTo(const events::PointerEventData& eventData);
    int Axis() const;
    // True when value 0 lies at the track's upper end on its axis, as in RightToLeft and
    // TopToBottom.
    bool Reversed() const;

    float m_Value = 0;
    // Kept within 0..1 by SetHandleSize; UpdateVisuals relies on that to keep the handle inside
    // the track.
    float m_Size = 0.2f;
    int m_Steps = 0;
    SliderDirection m_Direction = SliderDirection::LeftToRight;
    Ref<RectTransform> m_HandleRect;
};

}  // namespace platform::ui
