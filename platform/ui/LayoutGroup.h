#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::ui {

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// The settings a layout part keeps in its public fields, as numbers, so that the rebuild can tell
// that one was changed since the last frame.
struct LayoutSettings {
    std::array<float, 16> values{};
    size_t count = 0;

    void Add(float value) {
        if (count < values.size()) {
            values[count++] = value;
        }
    }
    friend bool operator==(const LayoutSettings&, const LayoutSettings&) = default;
};

// A component whose settings a layout reads.
class LayoutSettingsSource {
public:
    virtual LayoutSettings Settings() const = 0;

protected:
    ~LayoutSettingsSource() = default;
};

// Sizes an element reports to layout groups; negative values mean "not set".
class LayoutElement : public Component, public LayoutSettingsSource {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    LayoutSettings Settings() const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// What an element asks of a layout along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// Arranges the active children of its rectangle. Layouts are brought up to date once per frame
// (after LateUpdate) for every canvas in which anything they read has changed, and at once through
// LayoutRebuilder::ForceRebuildLayoutImmediate.
class LayoutGroup : public Behaviour, public LayoutSettingsSource {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The group's own sizes along an axis, from its children (computed by the rebuild).
    const LayoutSizes& Sizes(int axis) const { return m_Sizes[axis]; }
    virtual void CalculateLayout(int axis) = 0;
    virtual void SetLayout(int axis) = 0;
    LayoutSettings Settings() const override;

    // The children that take part: active, with a rect transform, not ignoring layout.
    std::vector<RectTransform*> LayoutChildren() const;
    // What an element reports along an axis (layout element, text, image, nested group, or its
    // current size).
    static LayoutSizes SizesOf(const RectTransform& element, int axis);

protected:
    void Awake() override;
    void OnDestroy() override;
    // Places a child along an axis: position from the parent's top or left edge, and size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    float AlignmentOnAxis(int axis) const;
    RectTransform* Rect() const;

    LayoutSizes m_Sizes[2];
};

// Children in a row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
    LayoutSettings Settings() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}

private:
    bool m_Vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in a grid of equal cells.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
    LayoutSettings Settings() const override;

private:
    int Columns(int count) const;
};

// Children left to right at their preferred sizes, wrapping into a new row when the width runs out.
class FlowLayoutGroup : public LayoutGroup {
public:
    glm::vec2 spacing{0};
    // Each row's children share the width the row leaves over, equally.
    bool childForceExpandWidth = false;

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
    LayoutSettings Settings() const override;

private:
    struct Placed {
        RectTransform* child;
        glm::vec2 position;  // from the top-left inner corner
        glm::vec2 size;
    };
    std::vector<Placed> Arrange() const;
    static void ExpandRow(std::vector<Placed>& placed, size_t first, float width, float spacingX);
};

// Sizes its own rectangle to what its content asks for.
class ContentSizeFitter : public Behaviour, public LayoutSettingsSource {
public:
    enum class FitMode : int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit(int axis);
    LayoutSettings Settings() const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace platform::ui
