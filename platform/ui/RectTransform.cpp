/*
 * Places an interface element by combining its parent's rectangle with anchors, pivot and size
 * delta, and keeps the outcome in the entity's local position. Queries take the parent's rectangle
 * from a cache checked against the placement version and feed it to PlaceIn. The anchored position
 * is not stored but worked out from the local position, so a setter that must preserve it reads it
 * before touching a field and passes it to Reposition afterwards. Layout changes then mark the
 * placement changed and hand the old rectangle to the children, which pass their own change on in
 * the same way.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/core/Entity.h"

namespace platform::ui {

// A stale entry asks the parent for Rect(), which checks the parent's own cache in turn, so one
// query refreshes the outdated part of the chain above. With no parent rect transform the size is
// just the size delta.
const RectTransform::ParentCache& RectTransform::CurrentParent() const {
    const uint64_t version = entity()->PlacementVersion();
    if (!m_Parent.valid || m_Parent.version != version) {
        Entity* parent = entity()->Parent();
        m_Parent.rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
        m_Parent.parentRect = m_Parent.rect ? m_Parent.rect->Rect() : UiRect{};
        m_Parent.version = version;
        m_Parent.valid = true;
    }
    return m_Parent;
}

RectTransform* RectTransform::ParentRect() const {
    return CurrentParent().rect;
}

UiRect RectTransform::ParentRectOrPoint() const {
    return CurrentParent().parentRect;
}

RectTransform::Placement RectTransform::PlaceIn(const UiRect& parent) const {
    glm::vec2 min = parent.Min() + parent.Size() * m_AnchorMin;
    glm::vec2 max = parent.Min() + parent.Size() * m_AnchorMax;
    // The reference lies at the pivot's fraction between the two anchor points. With a parent
    // spanning -200 to 200, anchors 0 and 1, pivot 0.5 and size delta -20, it is 0 and the size is
    // 400 - 20 = 380.
    return {min + (max - min) * m_Pivot, (max - min) + m_SizeDelta};
}

UiRect RectTransform::Rect() const {
    glm::vec2 size = PlaceIn(ParentRectOrPoint()).size;
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchoredPosition() const {
    glm::vec3 local = entity()->LocalPosition();
    return glm::vec2(local) - PlaceIn(ParentRectOrPoint()).reference;
}

glm::vec3 RectTransform::AnchoredPosition3D() const {
    return {AnchoredPosition(), entity()->LocalPosition().z};
}

glm::vec2 RectTransform::OffsetMin() const {
    // Distance of the lower-left corner from the lower anchor point; the anchors' span cancels
    // out, which leaves the size delta.
    return AnchoredPosition() - m_SizeDelta * m_Pivot;
}

glm::vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + m_SizeDelta * (glm::vec2(1) - m_Pivot);
}

void RectTransform::Reposition(glm::vec2 anchoredPosition) {
    glm::vec2 reference = PlaceIn(ParentRectOrPoint()).reference;
    glm::vec3 local = entity()->LocalPosition();
    glm::vec3 target{reference + anchoredPosition, local.z};
    if (target != local) {
        entity()->SetLocalPosition(target);
    }
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    Reposition(value);
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 value) {
    Reposition(glm::vec2(value));
    // Read again after Reposition, so that writing z keeps the new x and y.
    glm::vec3 local = entity()->LocalPosition();
    entity()->SetLocalPosition({local.x, local.y, value.z});
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    SetAnchors(value, m_AnchorMax);
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    SetAnchors(m_AnchorMin, value);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == m_AnchorMin && max == m_AnchorMax) {
        return;
    }
    UiRect before = Rect();
    // Taken while the old anchors still apply; under the new ones the same local position would
    // give a different anchored position.
    glm::vec2 anchored = AnchoredPosition();
    m_AnchorMin = min;
    m_AnchorMax = max;
    Reposition(anchored);
    Changed(before);
}

void RectTransform::SetPivot(glm::vec2 value) {
    if (value == m_Pivot) {
        return;
    }
    UiRect before = Rect();
    glm::vec2 size = before.Size();
    glm::vec2 anchored = AnchoredPosition() + (value - m_Pivot) * size;
    m_Pivot = value;
    Reposition(anchored);
    // The size does not depend on the pivot, so no dimension event is due, but the rectangle's
    // corner has moved and the children are placed against it.
    entity()->MarkPlacementChanged();
    NotifyChildren(before);
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    if (value == m_SizeDelta) {
        return;
    }
    UiRect before = Rect();
    glm::vec2 anchored = AnchoredPosition();
    m_SizeDelta = value;
    Reposition(anchored);
    Changed(before);
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    glm::vec2 offset = value - OffsetMin();
    UiRect before = Rect();
    // Sharing the offset by the pivot holds the opposite corner still: at pivot 0.5, raising the
    // minimum by 10 moves the anchored position by 5 and shrinks the size by 10.
    glm::vec2 anchored = AnchoredPosition() + offset * (glm::vec2(1) - m_Pivot);
    m_SizeDelta -= offset;
    Reposition(anchored);
    Changed(before);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    glm::vec2 offset = value - OffsetMax();
    UiRect before = Rect();
    glm::vec2 anchored = AnchoredPosition() + offset * m_Pivot;
    m_SizeDelta += offset;
    Reposition(anchored);
    Changed(before);
}

void RectTransform::Stretch() {
    UiRect before = Rect();
    m_AnchorMin = glm::vec2(0);
    m_AnchorMax = glm::vec2(1);
    m_SizeDelta = glm::vec2(0);
    Reposition(glm::vec2(0));
    Changed(before);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = static_cast<int>(axis);
    glm::vec2 delta = m_SizeDelta;
    glm::vec2 parentSize = ParentRectOrPoint().Size();
    // Inverts the size in PlaceIn: for a size of 150 in a parent 400 wide with anchors 0 and 0.5,
    // the delta is 150 - 200 = -50.
    delta[i] = size - parentSize[i] * (m_AnchorMax[i] - m_AnchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    UiRect before = Rect();
    glm::vec2 anchored = AnchoredPosition();
    m_AnchorMin[axis] = anchor;
    m_AnchorMax[axis] = anchor;
    m_SizeDelta[axis] = size;
    // With both anchors on the edge, this is the pivot's distance from it. Top, inset 10, size 50
    // and pivot 0.5 give -10 - 25 = -35.
    anchored[axis] = fromEnd ? -inset - size * (1 - m_Pivot[axis]) : inset + size * m_Pivot[axis];
    Reposition(anchored);
    Changed(before);
}

void RectTransform::Changed(const UiRect& before) {
    // Must precede the notification: children look this rectangle up again while they move, and
    // would otherwise find the old one in their cache.
    entity()->MarkPlacementChanged();
    NotifyChildren(before);
    if (Rect().Size() != before.Size()) {
        OnDimensionsChanged.Invoke();
    }
}

void RectTransform::NotifyChildren(const UiRect& before) {
    for (Entity* child : entity()->Children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) {
            rect->ParentChanged(before);
        }
    }
}

void RectTransform::ParentChanged(const UiRect& parentBefore) {
    // The local position still belongs to the old parent rectangle, so the anchored position is
    // measured against that. An element 10 inside the right edge of a parent growing from 400 to
    // 600 goes from 190 to 290.
    Placement old = PlaceIn(parentBefore);
    glm::vec2 anchored = glm::vec2(entity()->LocalPosition()) - old.reference;
    UiRect before{-m_Pivot.x * old.size.x, -m_Pivot.y * old.size.y, old.size.x, old.size.y};
    Reposition(anchored);
    Changed(before);
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    UiRect r = Rect();
    const Entity* e = entity();
    return {e->TransformPoint({r.x, r.y, 0}), e->TransformPoint({r.x, r.y + r.height, 0}),
            e->TransformPoint({r.x + r.width, r.y + r.height, 0}),
            e->TransformPoint({r.x + r.width, r.y, 0})};
}

glm::vec2 RectTransform::WorldToLocal(glm::vec3 world) const {
    return glm::vec2(entity()->InverseTransformPoint(world));
}

bool RectTransform::ContainsWorldPoint(glm::vec3 world) const {
    return Rect().Contains(WorldToLocal(world));
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                        glm::vec2& localPoint) {
    const platform::Entity* plane = rect.entity();
    const glm::vec3 normal = plane->Forward();
    const glm::vec3 along{0.0f, 0.0f, 1.0f};
    const float facing = glm::dot(normal, along);
    if (std::abs(facing) < 1e-6f) {
        return false;
    }
    const glm::vec3 from{screenPoint, 0.0f};
    // Solves the plane equation for the way along +z; it may be negative, for a plane behind the
    // screen point.
    const float distance = glm::dot(plane->Position() - from, normal) / facing;
    localPoint = rect.WorldToLocal(from + along * distance);
    return true;
}

}  // namespace platform::ui
