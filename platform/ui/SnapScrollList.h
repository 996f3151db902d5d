#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/events/EventHandlers.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// A horizontal list that snaps one item to its centre: the content slides so that the current item
// sits at the list's origin. Items are the active children of the content, leaving out those
// destroyed this frame (they stay in the hierarchy until the frame ends).
class SnapScrollList : public Behaviour {
public:
    Event<int> onItemChanged;
    float snapDuration = 0.3f;

    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    int ItemCount() const;
    int CurrentIndex() const { return m_Index; }
    Entity* CurrentItem() const;
    // The item's index among the items; -1 for an object that is not one.
    int IndexOf(const Entity* item) const;
    void ScrollForward();
    void ScrollBack();
    void ScrollTo(int index, bool instant = false);
    // Back to the first item at once.
    void ResetToStart();
    bool IsMoving() const { return m_Tween.IsActive(); }

protected:
    void OnDestroy() override;

private:
    float ContentXFor(int index) const;

    Ref<RectTransform> m_Content;
    int m_Index = 0;
    Tween m_Tween;
};

// A horizontal scroll view of equal pages (the active children of the content, each as wide as the
// viewport) that always comes to rest on a page.
// Put it beside a ScrollRect to page it: the end of a drag settles on the nearest page.
class PageScrollView : public Behaviour, public events::EndDragHandler {
public:
    Event<int> onPageChanged;
    float snapDuration = 0.25f;

    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }
    int PageCount() const;
    int CurrentPage() const { return m_Page; }
    bool IsMoving() const { return m_Tween.IsActive(); }
    void GoToPage(int page, bool instant = false);
    void NextPage() { GoToPage(m_Page + 1); }
    void PreviousPage() { GoToPage(m_Page - 1); }
    // After a free drag: settles on the page nearest the content's position.
    void SnapToNearest();
    void OnEndDrag(events::PointerEventData&) override { SnapToNearest(); }

protected:
    void OnDestroy() override;

private:
    float PageWidth() const;

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    int m_Page = 0;
    Tween m_Tween;
};

}  // namespace platform::ui
