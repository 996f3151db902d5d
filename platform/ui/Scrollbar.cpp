/*
 * Turns a value and a handle size, both fractions of the track, into anchors for the handle, and
 * turns pointer drags back into a value. Every change of value passes through Set, which clamps,
 * snaps, moves the handle and only then tells listeners. The size, direction and handle setters
 * touch only the drawing.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"

namespace platform::ui {

void Scrollbar::SetValue(float value) {
    Set(value, true);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Scrollbar::Set(float value, bool notify) {
    float v = std::clamp(value, 0.0f, 1.0f);
    // Snapping spreads the steps evenly with both ends included: with 5 steps, 0.6 becomes
    // round(2.4) / 4 = 0.5. A single step would divide by zero, so it counts as continuous.
    if (m_Steps > 1) {
        v = std::round(v * static_cast<float>(m_Steps - 1)) / static_cast<float>(m_Steps - 1);
    }
    // Compared after snapping, so a drag that stays within one step raises no event.
    bool changed = v != m_Value;
    m_Value = v;
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(m_Value);
    }
}

void Scrollbar::SetHandleSize(float size) {
    m_Size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    m_Steps = steps;
    Set(m_Value, true);
}

void Scrollbar::SetDirection(SliderDirection direction) {
    m_Direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    m_HandleRect = rect;
    UpdateVisuals();
}

int Scrollbar::Axis() const {
    return (m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft) ? 0
                                                                                                        : 1;
}

bool Scrollbar::Reversed() const {
    return m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = m_HandleRect.Get();
    if (!handle) {
        return;
    }
    const int axis = Axis();
    // The handle's start travels only 1 - size. Value 0.25 with size 0.2 gives anchors 0.2 to 0.4,
    // or 0.6 to 0.8 when reversed.
    float movement = m_Value * (1 - m_Size);
    glm::vec2 min(0), max(1);
    if (Reversed()) {
        min[axis] = 1 - movement - m_Size;
        max[axis] = 1 - movement;
    } else {
        min[axis] = movement;
        max[axis] = movement + m_Size;
    }
    handle->SetAnchors(min, max);
}

void Scrollbar::DragTo(const events::PointerEventData& eventData) {
    RectTransform* track =
        m_HandleRect ? m_HandleRect->ParentRect() : entity()->GetComponent<RectTransform>();
    if (!track) {
        return;
    }
    auto local = RayToLocal(*track, eventData.ray);
    if (!local) {
        return;
    }
    UiRect r = track->Rect();
    const int axis = Axis();
    float free = r.Size()[axis] * (1 - m_Size);
    // A handle as long as its track has nowhere to go, and the division below needs a positive
    // length.
    if (free <= 0) {
        return;
    }
    // The pointer marks the handle's middle, so half its length comes off. On a track of 100 with
    // size 0.2, a pointer 50 in gives 40 / 80 = 0.5.
    float handleStart = (*local)[axis] - r.Min()[axis] - r.Size()[axis] * m_Size / 2;
    float v = std::clamp(handleStart / free, 0.0f, 1.0f);
    SetValue(Reversed() ? 1 - v : v);
}

void Scrollbar::OnPointerDown(events::PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
}

void Scrollbar::OnBeginDrag(events::PointerEventData& eventData) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        DragTo(eventData);
    }
}

void Scrollbar::OnDrag(events::PointerEventData& eventData) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        DragTo(eventData);
    }
}

void Scrollbar::OnInitializePotentialDrag(events::PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace platform::ui
