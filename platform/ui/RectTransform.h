#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform::ui {

// A rectangle in an entity's local x/y plane: corner and size.
struct UiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

// The layout of an interface element inside its parent's rectangle: anchors (fractions of the
// parent's rectangle), a pivot (fraction of its own), the anchored position (pivot relative to the
// anchor reference point) and the size delta (size beyond the anchors' span). The element's local
// x/y position is kept in step with these, so moving the entity moves the anchored position too.
// Without a parent rect transform the parent's rectangle is a point at its origin.
class RectTransform : public Component {
public:
    glm::vec2 AnchorMin() const { return m_AnchorMin; }
    glm::vec2 AnchorMax() const { return m_AnchorMax; }
    glm::vec2 Pivot() const { return m_Pivot; }
    glm::vec2 SizeDelta() const { return m_SizeDelta; }
    glm::vec2 AnchoredPosition() const;
    glm::vec3 AnchoredPosition3D() const;
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;

    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // Keeps the element where it is on screen.
    void SetPivot(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    void SetAnchoredPosition3D(glm::vec3 value);
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Stretches to fill the parent exactly.
    void Stretch();
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the element to one edge of its parent, inset from it, with the given size along that
    // axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The rectangle in the element's own local space (the pivot is at the origin).
    UiRect Rect() const;
    glm::vec2 Size() const { return Rect().Size(); }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // A world point projected into the element's local x/y plane.
    glm::vec2 WorldToLocal(glm::vec3 world) const;
    bool ContainsWorldPoint(glm::vec3 world) const;

    RectTransform* ParentRect() const;

    // Raised when the element's size changes (directly, or through a parent with stretched anchors).
    Event<> OnDimensionsChanged;

private:
    struct Placement {
        glm::vec2 reference;  // anchor reference point in the parent's space
        glm::vec2 size;
    };
    Placement PlaceIn(const UiRect& parent) const;
    UiRect ParentRectOrPoint() const;
    void Reposition(glm::vec2 anchoredPosition);
    // Call after anchors or size changed, with the rectangle before the change.
    void Changed(const UiRect& before);
    void ParentChanged(const UiRect& parentBefore);
    void NotifyChildren(const UiRect& before);

    // The parent's rect transform and rectangle as last looked up, with the placement version they
    // were found at. Every rectangle depends on its parent's, so without this each query would walk
    // to the root; any change that could alter them (a parent's layout, reparenting, a rect
    // transform added or removed above) moves the version on.
    struct ParentCache {
        bool valid = false;
        uint64_t version = 0;
        RectTransform* rect = nullptr;
        UiRect parentRect;
    };
    const ParentCache& CurrentParent() const;

    mutable ParentCache m_Parent;
    glm::vec2 m_AnchorMin{0.5f};
    glm::vec2 m_AnchorMax{0.5f};
    glm::vec2 m_Pivot{0.5f};
    glm::vec2 m_SizeDelta{100, 100};
};

// A point of a screen without a camera, taken into a rectangle's local x/y plane: the point (x, y, 0)
// is carried along the world forward axis onto the rectangle's plane. False, with localPoint left
// alone, when that axis runs within the plane.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                        glm::vec2& localPoint);

}  // namespace platform::ui
