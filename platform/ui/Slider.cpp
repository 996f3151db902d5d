/*
 * Maps a value in a range to anchors for a fill and a handle, and maps pointer positions and
 * directional moves back to values. Input goes through SetNormalizedValue or SetValue into Set,
 * which limits the value, redraws and then notifies. Direction affects only the axis and whether
 * the normalised position is flipped, so the stored value does not depend on it. RayToLocal is
 * also used by the scrollbar.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/math/Rounding.h"

namespace platform::ui {

// Intersects the ray with the plane through the entity's position, facing along its forward
// direction. The hit is not tested against the rectangle's edges, so a drag can go on outside them
// and callers clamp the result.
std::optional<glm::vec2> RayToLocal(const RectTransform& rect, const platform::Ray& ray) {
    const Entity* e = rect.entity();
    glm::vec3 normal = e->Forward();
    float denominator = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane has no usable hit, and the division below would blow up.
    if (std::abs(denominator) < 1e-7f) {
        return std::nullopt;
    }
    float distance = glm::dot(e->Position() - ray.origin, normal) / denominator;
    // A negative distance puts the plane behind the ray's origin.
    if (distance < 0) {
        return std::nullopt;
    }
    return rect.WorldToLocal(ray.GetPoint(distance));
}

void Slider::SetMinValue(float value) {
    m_Min = m_WholeNumbers ? math::RoundToEven(value) : value;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    m_Max = m_WholeNumbers ? math::RoundToEven(value) : value;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    m_WholeNumbers = whole;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::Clamped(float value) const {
    // The limits may be given in either order, while std::clamp needs the lower one first.
    float lo = std::min(m_Min, m_Max);
    float hi = std::max(m_Min, m_Max);
    float v = std::clamp(value, lo, hi);
    // Ties go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    return m_WholeNumbers ? math::RoundToEven(v) : v;
}

void Slider::Set(float value, bool notify) {
    float v = Clamped(value);
    // The drawing is refreshed even for an unchanged value, because the range may have moved: 5
    // sits at 0.5 in 0..10 but at 0.25 in 0..20.
    if (v == m_Value) {
        UpdateVisuals();
        return;
    }
    m_Value = v;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(m_Value);
    }
}

float Slider::NormalizedValue() const {
    // An empty range has no position to report and would divide by zero.
    if (m_Max == m_Min) {
        return 0;
    }
    // Also works with min above max: for 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((m_Value - m_Min) / (m_Max - m_Min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(m_Min + (m_Max - m_Min) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetDirection(SliderDirection direction) {
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    m_FillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    m_HandleRect = rect;
    UpdateVisuals();
}

int Slider::Axis() const {
    return (m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft) ? 0
                                                                                                        : 1;
}

bool Slider::Reversed() const {
    return m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    // A right-to-left slider at 0.3 gives n = 0.7: the fill spans 0.7 to 1 and the handle sits at
    // 0.7, so the fill always reaches from the zero end to the handle.
    const float n = Reversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (RectTransform* fill = m_FillRect.Get()) {
        glm::vec2 min(0), max(1);
        if (Reversed()) {
            min[axis] = n;
        } else {
            max[axis] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        glm::vec2 min(0), max(1);
        // Equal anchors pin the handle to a point along the axis, while across it the anchors span
        // the whole parent.
        min[axis] = n;
        max[axis] = n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const events::PointerEventData& eventData) {
    // The handle's parent is the first choice, then the fill's parent, then the slider's own
    // rectangle, so the pointer is measured in the same space as the anchors.
    RectTransform* area = entity()->GetComponent<RectTransform>();
    if (RectTransform* handle = m_HandleRect.Get(); handle && handle->ParentRect()) {
        area = handle->ParentRect();
    } else if (RectTransform* fill = m_FillRect.Get(); fill && fill->ParentRect()) {
        area = fill->ParentRect();
    }
    if (!area) {
        return;
    }
    auto local = RayToLocal(*area, eventData.ray);
    if (!local) {
        return;
    }
    UiRect r = area->Rect();
    const int axis = Axis();
    float size = r.Size()[axis];
    if (size <= 0) {
        return;
    }
    // In an area from -50 to 50, a pointer at 25 gives 0.75, which is 15 in a range of 0..20, or 5
    // when reversed.
    float n = std::clamp(((*local)[axis] - r.Min()[axis]) / size, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(events::PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // The value jumps to the pointer on the press itself, without waiting for a drag.
    if (IsActiveAndEnabled() && IsInteractable() && eventData.button == events::InputButton::Left) {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(events::PointerEventData& eventData) {
    if (IsActiveAndEnabled() && IsInteractable() && eventData.button == events::InputButton::Left) {
        UpdateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(events::PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnMove(events::AxisEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // Whole numbers move by 1, since a tenth of a small range would round back to the same value:
    // 0.4 in 0..4 becomes 0.
    float step = m_WholeNumbers ? 1.0f : (m_Max - m_Min) * 0.1f;
    bool horizontal = Axis() == 0;
    // The sign makes the handle follow the pressed direction: on a right-to-left slider, Right
    // lowers the value, which moves the handle right. Moves across the slider's axis change
    // nothing.
    float sign = Reversed() ? -1.0f : 1.0f;
    switch (eventData.moveDir) {
        case events::MoveDirection::Left:
            if (horizontal) {
                SetValue(m_Value - step * sign);
            }
            break;
        case events::MoveDirection::Right:
            if (horizontal) {
                SetValue(m_Value + step * sign);
            }
            break;
        case events::MoveDirection::Up:
            if (!horizontal) {
                SetValue(m_Value + step * sign);
            }
            break;
        case events::MoveDirection::Down:
            if (!horizontal) {
                SetValue(m_Value - step * sign);
            }
            break;
        case events::MoveDirection::None:
            break;
    }
}

}  // namespace platform::ui
