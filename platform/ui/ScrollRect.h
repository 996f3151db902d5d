#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/events/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

class Scrollbar;

// A scroll view: a content rectangle moved inside a viewport by dragging, scrolling or its
// scrollbars. Normalised positions run 0..1: horizontal 0 shows the content's left edge, vertical 0
// its bottom edge (1 its top).
class ScrollRect : public Behaviour,
                   public events::InitializePotentialDragHandler,
                   public events::BeginDragHandler,
                   public events::DragHandler,
                   public events::EndDragHandler,
                   public events::ScrollHandler {
public:
    enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Event<glm::vec2> onValueChanged;

    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    // Defaults to the scroll view's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }
    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool on) { m_Horizontal = on; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool on) { m_Vertical = on; }
    // Elastic movement is kept inside the bounds like Clamped (there is no spring-back animation).
    MovementType Movement() const { return m_Movement; }
    void SetMovement(MovementType type) { m_Movement = type; }
    float ScrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { m_ScrollSensitivity = sensitivity; }
    Scrollbar* HorizontalScrollbar() const { return m_HorizontalBar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* VerticalScrollbar() const { return m_VerticalBar.Get(); }
    void SetVerticalScrollbar(Scrollbar* bar);
    bool IsDragging() const { return m_Dragging; }

    glm::vec2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }
    void StopMovement() {}

    void OnInitializePotentialDrag(events::PointerEventData& eventData) override;
    void OnBeginDrag(events::PointerEventData& eventData) override;
    void OnDrag(events::PointerEventData& eventData) override;
    void OnEndDrag(events::PointerEventData& eventData) override;
    void OnScroll(events::PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    struct Bounds {
        glm::vec2 min;
        glm::vec2 max;
    };
    Bounds ContentBounds() const;  // in viewport space
    Bounds ViewBounds() const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    // Moves the content by an offset in viewport space, kept inside the bounds when clamped.
    void MoveContent(glm::vec2 offset);
    glm::vec2 ClampOffset(glm::vec2 offset) const;
    void SyncScrollbars();

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    Ref<Scrollbar> m_HorizontalBar;
    Ref<Scrollbar> m_VerticalBar;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_Movement = MovementType::Elastic;
    float m_ScrollSensitivity = 1;
    bool m_Dragging = false;
    glm::vec2 m_DragStartPointer{0};
    glm::vec2 m_DragStartContent{0};
    glm::vec2 m_LastReported{-1};
    bool m_Syncing = false;
};

}  // namespace platform::ui
