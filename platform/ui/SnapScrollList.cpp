/*
 * Moves a content rectangle sideways so that a chosen child or page comes to rest in place. In
 * both classes a request is clamped to the children active now, stored as the index and turned
 * into a target x, which is applied at once or through a tween the component keeps. The change
 * event comes last, so a listener already reads the new index. The children are gathered afresh
 * for each query, and only the index is remembered between calls.
 */
#include "platform/ui/SnapScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"

namespace platform::ui {
namespace {
std::vector<Entity*> ActiveChildren(const RectTransform* content) {
    std::vector<Entity*> items;
    if (content) {
        for (Entity* child : content->entity()->Children()) {
            if (child->ActiveSelf() && !child->IsDestroyPending()) {
                items.push_back(child);
            }
        }
    }
    return items;
}

Tween SlideX(RectTransform* content, float x, float duration, Object* owner) {
    return Tweens::To<float>(
               owner, [content] { return content->AnchoredPosition().x; },
               [content](const float& v) {
                   // Reads the position again on each step, so the slide drives x alone and keeps
                   // a y set meanwhile.
                   glm::vec2 p = content->AnchoredPosition();
                   p.x = v;
                   content->SetAnchoredPosition(p);
               },
               x, duration)
        .SetEase(Ease::OutCubic);
}

// Puts the content at `x`: at once without a duration, otherwise by a slide kept in `slide`.
void MoveContentX(RectTransform* content, float x, float duration, Tween& slide, Object* owner) {
    if (duration <= 0) {
        glm::vec2 p = content->AnchoredPosition();
        p.x = x;
        content->SetAnchoredPosition(p);
    } else {
        slide = SlideX(content, x, duration, owner);
    }
}
}  // namespace

int SnapScrollList::ItemCount() const {
    return static_cast<int>(ActiveChildren(m_Content.Get()).size());
}

Entity* SnapScrollList::CurrentItem() const {
    auto items = ActiveChildren(m_Content.Get());
    // The stored index can lie past the end once children are deactivated or removed; that gives
    // null until the next ScrollTo clamps it.
    return (m_Index >= 0 && m_Index < static_cast<int>(items.size())) ? items[static_cast<size_t>(m_Index)]
                                                                      : nullptr;
}

int SnapScrollList::IndexOf(const Entity* item) const {
    auto items = ActiveChildren(m_Content.Get());
    auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

float SnapScrollList::ContentXFor(int index) const {
    auto items = ActiveChildren(m_Content.Get());
    if (index < 0 || index >= static_cast<int>(items.size())) {
        return 0;
    }
    // An item at local x 300 needs the content at -300.
    return -items[static_cast<size_t>(index)]->LocalPosition().x;
}

void SnapScrollList::ScrollTo(int index, bool instant) {
    RectTransform* content = m_Content.Get();
    int count = ItemCount();
    if (!content || count == 0) {
        return;
    }
    // The count is at least 1 here, which std::clamp needs for a valid range. Stepping past the
    // last item lands on it again, with no event.
    index = std::clamp(index, 0, count - 1);
    bool changed = index != m_Index;
    m_Index = index;
    // A running slide would keep writing x over the new target; an instant move does not replace
    // the tween, so it must be ended here.
    m_Tween.Kill();
    float x = ContentXFor(index);
    MoveContentX(content, x, instant ? 0 : snapDuration, m_Tween, this);
    if (changed) {
        onItemChanged.Invoke(m_Index);
    }
}

void SnapScrollList::ScrollForward() {
    ScrollTo(m_Index + 1);
}

void SnapScrollList::ScrollBack() {
    ScrollTo(m_Index - 1);
}

void SnapScrollList::ResetToStart() {
    // Setting the index first makes ScrollTo see no change, so this jump raises no onItemChanged.
    m_Index = 0;
    ScrollTo(0, true);
}

void SnapScrollList::OnDestroy() {
    m_Tween.Kill();
}

RectTransform* PageScrollView::Viewport() const {
    return m_Viewport ? m_Viewport.Get() : entity()->GetComponent<RectTransform>();
}

int PageScrollView::PageCount() const {
    return static_cast<int>(ActiveChildren(m_Content.Get()).size());
}

float PageScrollView::PageWidth() const {
    RectTransform* view = Viewport();
    return view ? view->Size().x : 0;
}

void PageScrollView::GoToPage(int page, bool instant) {
    RectTransform* content = m_Content.Get();
    int count = PageCount();
    if (!content || count == 0) {
        return;
    }
    page = std::clamp(page, 0, count - 1);
    bool changed = page != m_Page;
    m_Page = page;
    m_Tween.Kill();
    // Page 2 in a viewport 400 wide puts the content at -800.
    float x = -PageWidth() * static_cast<float>(page);
    MoveContentX(content, x, instant ? 0 : snapDuration, m_Tween, this);
    if (changed) {
        onPageChanged.Invoke(m_Page);
    }
}

void PageScrollView::SnapToNearest() {
    RectTransform* content = m_Content.Get();
    float width = PageWidth();
    if (!content || width <= 0) {
        return;
    }
    // With width 400, x = -950 gives 2.375 and so page 2. Content dragged right of the start gives
    // a negative page, which GoToPage clamps to 0.
    GoToPage(static_cast<int>(std::lround(-content->AnchoredPosition().x / width)));
}

void PageScrollView::OnDestroy() {
    m_Tween.Kill();
}

}  // namespace platform::ui
