/*
 * Scrolls a content rectangle behind a viewport by changing the content's local position. Dragging
 * and the wheel go through MoveContent, which limits the offset, while scrollbars and callers that
 * set a normalized position go through SetNormalizedOnAxis. Both measure the content in the
 * viewport's local space and then write the position back to the scrollbars. LateUpdate compares
 * the position with the last one reported and raises onValueChanged, so a move is reported there
 * and not where it is made.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"

namespace platform::ui {

RectTransform* ScrollRect::Viewport() const {
    if (m_Viewport) {
        return m_Viewport.Get();
    }
    return entity()->GetComponent<RectTransform>();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    m_HorizontalBar = bar;
    if (bar) {
        bar->onValueChanged.Add(
            [this](float v) {
                // Ignores values written by SyncScrollbars, which would otherwise move the content
                // again.
                if (!m_Syncing) {
                    SetHorizontalNormalizedPosition(v);
                }
            },
            this);
    }
    SyncScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    m_VerticalBar = bar;
    if (bar) {
        bar->onValueChanged.Add(
            [this](float v) {
                if (!m_Syncing) {
                    SetVerticalNormalizedPosition(v);
                }
            },
            this);
    }
    SyncScrollbars();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = Viewport();
    if (!view) {
        return {glm::vec2(0), glm::vec2(0)};
    }
    UiRect r = view->Rect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* content = m_Content.Get();
    RectTransform* view = Viewport();
    if (!content || !view) {
        // With nothing to scroll the content counts as exactly filling the view, so the hidden
        // length is zero.
        return ViewBounds();
    }
    glm::vec2 min(1e30f), max(-1e30f);
    // Going through all four world corners gives an upright box in view space even if the content
    // is scaled or turned.
    for (const glm::vec3& corner : content->WorldCorners()) {
        glm::vec2 local = view->WorldToLocal(corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    return {min, max};
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds content = ContentBounds();
    Bounds view = ViewBounds();
    float hidden = (content.max[axis] - content.min[axis]) - (view.max[axis] - view.min[axis]);
    // Content that fits has no hidden length to divide by, so the answer is 1 if it sticks out
    // below or left of the view and 0 otherwise.
    if (hidden <= 0) {
        return view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
    }
    // 0 lines up the lower or left edges, 1 the upper or right ones. A view from 0 to 100 over
    // content from -50 to 250 gives 50 / 200 = 0.25.
    return (view.min[axis] - content.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    if (!m_Content) {
        return;
    }
    Bounds content = ContentBounds();
    Bounds view = ViewBounds();
    float hidden = (content.max[axis] - content.min[axis]) - (view.max[axis] - view.min[axis]);
    // The reverse of NormalizedOnAxis: 0.25 with 200 hidden puts the content's minimum 50 before
    // the view's. The value is not clamped, and content that fits is aligned at its minimum edge
    // whatever the value.
    float wantedMin = view.min[axis] - value * std::max(hidden, 0.0f);
    glm::vec2 offset(0);
    offset[axis] = wantedMin - content.min[axis];
    if (std::abs(offset[axis]) > 1e-6f) {
        glm::vec3 local = m_Content->entity()->LocalPosition();
        m_Content->entity()->SetLocalPosition(local + glm::vec3(offset, 0));
    }
    SyncScrollbars();
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

glm::vec2 ScrollRect::ClampOffset(glm::vec2 offset) const {
    if (m_Movement == MovementType::Unrestricted) {
        return offset;
    }
    Bounds content = ContentBounds();
    Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float min = content.min[axis] + offset[axis];
        float max = content.max[axis] + offset[axis];
        float size = max - min;
        float viewSize = view.max[axis] - view.min[axis];
        // The offset is replaced here, not limited, so even a zero offset moves small content to
        // its edge.
        if (size <= viewSize) {
            // Smaller than the view: keep its top (vertical) or left edge (horizontal) in place.
            offset[axis] =
                axis == 1 ? view.max[axis] - content.max[axis] : view.min[axis] - content.min[axis];
        } else if (min > view.min[axis]) {
            offset[axis] -= min - view.min[axis];
        } else if (max < view.max[axis]) {
            // Takes back just the overshoot: content ending at 110 in a view ending at 100, moved
            // by -30, would end at 80, so the offset becomes -10.
            offset[axis] += view.max[axis] - max;
        }
    }
    return offset;
}

void ScrollRect::MoveContent(glm::vec2 offset) {
    if (!m_Content) {
        return;
    }
    if (!m_Horizontal) {
        offset.x = 0;
    }
    if (!m_Vertical) {
        offset.y = 0;
    }
    offset = ClampOffset(offset);
    // Cleared a second time because ClampOffset can return a nonzero offset for an axis that went
    // in as zero.
    if (!m_Horizontal) {
        offset.x = 0;
    }
    if (!m_Vertical) {
        offset.y = 0;
    }
    glm::vec3 local = m_Content->entity()->LocalPosition();
    m_Content->entity()->SetLocalPosition(local + glm::vec3(offset, 0));
    SyncScrollbars();
}

void ScrollRect::SyncScrollbars() {
    m_Syncing = true;
    if (m_HorizontalBar) {
        m_HorizontalBar->SetValueWithoutNotify(HorizontalNormalizedPosition());
    }
    if (m_VerticalBar) {
        m_VerticalBar->SetValueWithoutNotify(VerticalNormalizedPosition());
    }
    m_Syncing = false;
}

void ScrollRect::OnInitializePotentialDrag(events::PointerEventData&) {}

void ScrollRect::OnBeginDrag(events::PointerEventData& eventData) {
    RectTransform* view = Viewport();
    if (!IsActiveAndEnabled() || !view || !m_Content) {
        return;
    }
    auto local = RayToLocal(*view, eventData.ray);
    if (!local) {
        return;
    }
    m_Dragging = true;
    // Measured from where the press began, so the content follows the pointer exactly.
    const events::RaycastResult& press = eventData.pointerPressRaycast;
    // Without a valid press hit, the drag is measured from where the pointer is now.
    m_DragStartPointer = press.IsValid() ? view->WorldToLocal(press.worldPosition) : *local;
    m_DragStartContent = glm::vec2(m_Content->entity()->LocalPosition());
}

void ScrollRect::OnDrag(events::PointerEventData& eventData) {
    RectTransform* view = Viewport();
    if (!m_Dragging || !view || !m_Content) {
        return;
    }
    auto local = RayToLocal(*view, eventData.ray);
    if (!local) {
        return;
    }
    // Worked out from the start of the drag, not step by step. After pulling 50 past a limit, the
    // pointer has to come back 50 before the content moves again.
    glm::vec2 wanted = m_DragStartContent + (*local - m_DragStartPointer);
    MoveContent(wanted - glm::vec2(m_Content->entity()->LocalPosition()));
}

void ScrollRect::OnEndDrag(events::PointerEventData&) {
    m_Dragging = false;
}

void ScrollRect::OnScroll(events::PointerEventData& eventData) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    glm::vec2 delta = eventData.scrollDelta;
    delta.y *= -1;  // scrolling up shows what is above
    // With one axis enabled, the stronger wheel direction drives it. A scroll of (3, 1) becomes
    // (3, -1) after the flip and then (0, 3) for a vertical view.
    if (m_Vertical && !m_Horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0;
    }
    MoveContent(delta * m_ScrollSensitivity);
}

void ScrollRect::LateUpdate() {
    // Polling also catches moves made elsewhere, such as a resized viewport or content moved
    // directly, and folds several moves between two calls into one event.
    glm::vec2 now = NormalizedPosition();
    if (now != m_LastReported) {
        // While the last reported value is (-1, -1), the position is stored and the scrollbars are
        // set, but no event is raised.
        bool first = m_LastReported == glm::vec2(-1);
        m_LastReported = now;
        SyncScrollbars();
        if (!first) {
            onValueChanged.Invoke(now);
        }
    }
}

}  // namespace platform::ui
