/*
 * Works out the sizes of rows, columns, grids and flows, places their children, and fits
 * rectangles to their content. Axis 0 is horizontal and axis 1 vertical. CalculateLayout stores
 * what a group asks for in m_Sizes; SetLayout then divides the real rectangle and places children
 * through SetChildAlongAxis. A nested group must be calculated before its parent, since SizesOf
 * reads its stored sizes, and widths must be set before heights are calculated, since grids and
 * flows wrap by the current width. Settings turns public fields into numbers that can be compared
 * to notice a change.
 */
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/ui/Image.h"

namespace platform::ui {
namespace {

float PaddingStart(const RectOffset& p, int axis) {
    return axis == 0 ? p.left : p.top;
}
float PaddingTotal(const RectOffset& p, int axis) {
    return axis == 0 ? p.Horizontal() : p.Vertical();
}

}  // namespace

RectTransform* LayoutGroup::Rect() const {
    return entity()->GetComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Entity* child : entity()->Children()) {
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        auto* rect = child->GetComponent<RectTransform>();
        auto* element = child->GetComponent<LayoutElement>();
        // A child without a LayoutElement takes part; only an element with ignoreLayout set takes
        // it out.
        if (rect && !(element && element->ignoreLayout)) {
            children.push_back(rect);
        }
    }
    return children;
}

// The first active source wins: a nested group, then text, then an image with a sprite. Text and
// images give only a preferred size, so their minimum stays 0, and an element with none of these
// starts from zeros.
LayoutSizes LayoutGroup::SizesOf(const RectTransform& element, int axis) {
    LayoutSizes sizes;
    Entity* e = element.entity();
    if (auto* group = e->GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled()) {
        sizes = group->Sizes(axis);
    } else if (auto* text = e->GetComponent<Text>(); text && text->IsActiveAndEnabled()) {
        sizes.preferred = axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
    } else if (auto* image = e->GetComponent<Image>();
               image && image->IsActiveAndEnabled() && image->GetSprite()) {
        sizes.preferred = image->NativeSize()[axis];
    }
    // Overrides the measured sizes one value at a time: a text measured at 80 with minWidth 100
    // and the rest at -1 ends with min 100 and, through the max below, preferred 100.
    if (auto* le = e->GetComponent<LayoutElement>()) {
        float min = axis == 0 ? le->minWidth : le->minHeight;
        float preferred = axis == 0 ? le->preferredWidth : le->preferredHeight;
        float flexible = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        if (min >= 0) {
            sizes.min = min;
        }
        if (preferred >= 0) {
            sizes.preferred = preferred;
        }
        if (flexible >= 0) {
            sizes.flexible = flexible;
        }
    }
    // Keeps min <= preferred, which the interpolation between the two in SetLayout depends on.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

// Takes over the child's anchors, size and position on this axis and leaves the other axis alone.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    glm::vec2 min = child.AnchorMin();
    glm::vec2 max = child.AnchorMax();
    // Both anchors go to the same edge, left (0) or top (1). With no stretch between them, the
    // size delta set below is the size itself.
    min[axis] = max[axis] = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchors(min, max);
    glm::vec2 delta = child.SizeDelta();
    delta[axis] = size;
    child.SetSizeDelta(delta);
    glm::vec2 anchored = child.AnchoredPosition();
    // The anchored position refers to the pivot, and y grows upwards while position counts down
    // from the top. With position 10, size 40 and pivot 0.5, x is 10 + 20 = 30 and y is -10 - 20 =
    // -30.
    anchored[axis] = axis == 0 ? position + size * child.Pivot().x : -position - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

// Reads the alignment as a 3 by 3 table, giving 0, 0.5 or 1 as the share of free space put before
// the content. Index 5 is column 2 and row 1: 1.0 horizontally, 0.5 vertically.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int index = static_cast<int>(childAlignment);
    return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

// Rows and columns.

void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
    const bool along = axis == (m_Vertical ? 1 : 0);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float pad = PaddingTotal(padding, axis);
    // Padding is part of the totals from the start, so SetLayout compares them with the full size
    // of the rectangle, not the inner one.
    LayoutSizes total{pad, pad, 0};
    auto children = LayoutChildren();
    for (RectTransform* child : children) {
        // An uncontrolled child counts with its current size as both min and preferred, so it can
        // neither shrink nor grow.
        LayoutSizes s =
            control ? SizesOf(*child, axis) : LayoutSizes{child->Size()[axis], child->Size()[axis], 0};
        if (expand) {
            s.flexible = std::max(s.flexible, 1.0f);
        }
        // Along the main axis sizes add up; across it the largest child decides.
        if (along) {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    if (along && !children.empty()) {
        // Each child added one spacing, but there is one gap fewer than children. Three children
        // of 20 with spacing 5 and padding 10 give 10 + 75 - 5 = 80. An empty group has no gap to
        // take back.
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    m_Sizes[axis] = total;
}

// Reads m_Sizes along the main axis, so CalculateLayout must have run for the same axis since the
// children last changed.
void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    const bool along = axis == (m_Vertical ? 1 : 0);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float size = rect->Size()[axis];
    const float inner = size - PaddingTotal(padding, axis);
    auto children = LayoutChildren();
    // Only placement is reversed; the totals do not depend on the order.
    if (reverseArrangement) {
        std::reverse(children.begin(), children.end());
    }
    // Must measure a child just as CalculateLayout does, or the shares below would not add up to
    // the stored totals.
    auto sizesOf = [&](RectTransform* child) {
        LayoutSizes s =
            control ? SizesOf(*child, axis) : LayoutSizes{child->Size()[axis], child->Size()[axis], 0};
        if (expand) {
            s.flexible = std::max(s.flexible, 1.0f);
        }
        return s;
    };
    if (!along) {
        for (RectTransform* child : children) {
            LayoutSizes s = sizesOf(child);
            // A flexible child fills the inner room, any other stops at its preferred size. With
            // inner 100, preferred 40 and no flexibility, a centred child starts 30 after the
            // padding.
            float used =
                control ? std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred) : s.preferred;
            float position = PaddingStart(padding, axis) + (inner - used) * AlignmentOnAxis(axis);
            SetChildAlongAxis(*child, axis, position, used);
        }
        return;
    }
    const LayoutSizes& total = m_Sizes[axis];
    float position = PaddingStart(padding, axis);
    float surplus = size - total.preferred;
    // The children are shifted as a block only when none is flexible; otherwise they take up the
    // surplus and nothing is left to align.
    if (surplus > 0 && total.flexible == 0) {
        position += surplus * AlignmentOnAxis(axis);
    }
    float minToPreferred = 0;
    // Equal totals would divide by zero, and there is then nothing to interpolate. With min 60,
    // preferred 120 and size 90 the factor is 0.5, so a child with min 20 and preferred 40 gets
    // 30.
    if (total.min != total.preferred) {
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    }
    // Space beyond the preferred total is split by flexible weight: a surplus of 120 over a total
    // weight of 3 gives 40 per unit.
    float perFlexible = (surplus > 0 && total.flexible > 0) ? surplus / total.flexible : 0;
    for (RectTransform* child : children) {
        LayoutSizes s = sizesOf(child);
        float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (!control) {
            childSize = child->Size()[axis];
        }
        SetChildAlongAxis(*child, axis, position, childSize);
        position += childSize + spacing;
    }
}

// Grids.

int GridLayoutGroup::Columns(int count) const {
    // Always returns at least 1, since callers divide by the result.
    if (constraint == Constraint::FixedColumnCount) {
        return std::max(constraintCount, 1);
    }
    if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(constraintCount, 1);
        // Rounds up so that every cell has a place: 7 cells in 3 rows need 3 columns.
        return std::max(1, (count + rows - 1) / rows);
    }
    RectTransform* rect = Rect();
    float width = rect ? rect->Size().x : 0;
    // One spacing is added to the width because n columns have only n - 1 gaps: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from being
    // rounded down to one column fewer.
    int fit = static_cast<int>(
        std::floor((width - padding.Horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    return std::max(1, fit);
}

void GridLayoutGroup::CalculateLayout(int axis) {
    int count = static_cast<int>(LayoutChildren().size());
    float pad = PaddingTotal(padding, axis);
    if (axis == 0) {
        // A flexible grid can shrink to one column and prefers a nearly square shape: 10 cells ask
        // for ceil(3.16) = 4 columns. A constrained grid asks for its column count in both cases.
        int minColumns = constraint == Constraint::Flexible ? 1 : Columns(count);
        int preferredColumns = constraint == Constraint::Flexible
                                   ? static_cast<int>(std::ceil(std::sqrt(count)))
                                   : Columns(count);
        auto width = [&](int columns) { return pad + (cellSize.x + spacing.x) * columns - spacing.x; };
        m_Sizes[0] = {width(minColumns), std::max(width(minColumns), width(preferredColumns)), 0};
        return;
    }
    // In a flexible grid this depends on the rectangle's current width, so the width has to be
    // final before the height is calculated.
    int columns = Columns(count);
    int rows = constraint == Constraint::FixedRowCount ? std::max(constraintCount, 1)
                                                       : (count + columns - 1) / std::max(columns, 1);
    float height = pad + (cellSize.y + spacing.y) * rows - spacing.y;
    m_Sizes[1] = {height, height, 0};
}

void GridLayoutGroup::SetLayout(int axis) {
    RectTransform* rect = Rect();
    if (axis != 1 || !rect) {
        return;  // cells are placed once both sizes are known
    }
    auto children = LayoutChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    int columns = Columns(count);
    int rows = (count + columns - 1) / columns;
    if (constraint == Constraint::FixedRowCount) {
        rows = std::max(constraintCount, 1);
        columns = (count + rows - 1) / rows;
    }
    int perMainAxis = startAxis == Axis::Horizontal ? columns : rows;
    // Columns and rows beyond the number of cells do not count, so 3 cells in a grid of 5 columns
    // are aligned as a block 3 wide.
    int actualX = std::clamp(columns, 1, count);
    int actualY = std::clamp(rows, 1, count);
    glm::vec2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                       actualY * cellSize.y + (actualY - 1) * spacing.y);
    glm::vec2 inner = rect->Size() - glm::vec2(padding.Horizontal(), padding.Vertical());
    glm::vec2 start(padding.left + (inner.x - required.x) * AlignmentOnAxis(0),
                    padding.top + (inner.y - required.y) * AlignmentOnAxis(1));
    // The corner's low bit means right and its high bit bottom: LowerLeft is 2, giving cornerX 0
    // and cornerY 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    for (int i = 0; i < count; ++i) {
        // Fills along the start axis first. With 3 columns and a horizontal start, cell 4 lands at
        // x = 4 % 3 = 1, y = 4 / 3 = 1.
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Starting from the right mirrors the column within the used block: of 3 columns, 0
        // becomes 2. Rows are mirrored likewise for a bottom corner.
        if (cornerX == 1) {
            x = actualX - 1 - x;
        }
        if (cornerY == 1) {
            y = actualY - 1 - y;
        }
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * x,
                          cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * y,
                          cellSize.y);
    }
}

// Flow.

std::vector<FlowLayoutGroup::Placed> FlowLayoutGroup::Arrange() const {
    // Fills rows from left to right and starts a new one when the next child does not fit.
    // CalculateLayout and SetLayout both use it, so the measured height and the placement follow
    // the same wrapping.
    std::vector<Placed> placed;
    RectTransform* rect = Rect();
    float width = (rect ? rect->Size().x : 0) - padding.Horizontal();
    float x = 0;
    float y = 0;
    float rowHeight = 0;
    size_t rowStart = 0;
    for (RectTransform* child : LayoutChildren()) {
        glm::vec2 size;
        for (int axis = 0; axis < 2; ++axis) {
            float preferred = SizesOf(*child, axis).preferred;
            // A child that reports no preferred size keeps its current one instead of collapsing
            // to zero.
            size[axis] = preferred > 0 ? preferred : child->Size()[axis];
        }
        // At x = 0 a child is placed even if too wide, so it does not leave an empty row above it.
        // With width 100, spacing 10 and children of 40, the second ends at 90 and stays; the
        // third would end at 140 and wraps.
        if (x > 0 && x + size.x > width) {
            if (childForceExpandWidth) {
                // The row has to be expanded before rowStart moves on, while it still marks the
                // first child of the finished row.
                ExpandRow(placed, rowStart, width, spacing.x);
            }
            rowStart = placed.size();
            x = 0;
            y += rowHeight + spacing.y;
            rowHeight = 0;
        }
        // Positions include the left and top padding, so they count from the outer edge, as
        // SetChildAlongAxis expects.
        placed.push_back({child, {padding.left + x, padding.top + y}, size});
        x += size.x + spacing.x;
        rowHeight = std::max(rowHeight, size.y);
    }
    // The last row is not closed by a wrap, so it is expanded here.
    if (childForceExpandWidth) {
        ExpandRow(placed, rowStart, width, spacing.x);
    }
    return placed;
}

void FlowLayoutGroup::ExpandRow(std::vector<Placed>& placed, size_t first, float width, float spacingX) {
    // With no children there is no row, and the division below would be by zero.
    if (first >= placed.size()) {
        return;
    }
    // Starting at minus one spacing cancels the extra gap the loop adds.
    float used = -spacingX;
    for (size_t i = first; i < placed.size(); ++i) {
        used += placed[i].size.x + spacingX;
    }
    // Two children of 40 with spacing 10 in a width of 100 use 90, so each grows by 5. A row that
    // is already too wide gets 0 and is not shrunk.
    const float extra = std::max(0.0f, width - used) / static_cast<float>(placed.size() - first);
    float left = placed[first].position.x;
    for (size_t i = first; i < placed.size(); ++i) {
        // Every child after the first also moves right by the growth of those before it, so
        // positions are rebuilt from the row's left edge.
        placed[i].position.x = left;
        placed[i].size.x += extra;
        left += placed[i].size.x + spacingX;
    }
}

void FlowLayoutGroup::CalculateLayout(int axis) {
    auto placed = Arrange();
    float pad = PaddingTotal(padding, axis);
    if (axis == 0) {
        float widest = 0;
        float row = 0;
        for (const auto& p : placed) {
            widest = std::max(widest, p.size.x);
            row += p.size.x + spacing.x;
        }
        row -= placed.empty() ? 0 : spacing.x;
        // The minimum is the widest child, as rows can wrap down to one child each; the preferred
        // width has all children in a single row.
        m_Sizes[0] = {pad + widest, pad + std::max(row, widest), 0};
        return;
    }
    float bottom = 0;
    for (const auto& p : placed) {
        // Takes the top padding back out of the position, because pad adds both edges below.
        bottom = std::max(bottom, p.position.y - padding.top + p.size.y);
    }
    m_Sizes[1] = {pad + bottom, pad + bottom, 0};
}

void FlowLayoutGroup::SetLayout(int axis) {
    if (axis != 1) {
        return;
    }
    for (const auto& p : Arrange()) {
        SetChildAlongAxis(*p.child, 0, p.position.x, p.size.x);
        SetChildAlongAxis(*p.child, 1, p.position.y, p.size.y);
    }
}

// Fitting.

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rect = entity()->GetComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || !rect) {
        return;
    }
    // Measures the fitter's own entity, so the size comes from a group, text, image or
    // LayoutElement beside it. A group there must already be calculated for this axis.
    LayoutSizes sizes = LayoutGroup::SizesOf(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical,
                                    mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

// Settings.

LayoutSettings LayoutGroup::Settings() const {
    // Derived groups add their values after these five. LayoutSettings holds 16 and drops the rest
    // silently, so a setting past that would change unnoticed; the grid already uses 13.
    LayoutSettings settings;
    for (float edge : {padding.left, padding.right, padding.top, padding.bottom}) {
        settings.Add(edge);
    }
    settings.Add(static_cast<float>(childAlignment));
    return settings;
}

LayoutSettings HorizontalOrVerticalLayoutGroup::Settings() const {
    LayoutSettings settings = LayoutGroup::Settings();
    settings.Add(spacing);
    for (bool flag : {childForceExpandWidth, childForceExpandHeight, childControlWidth, childControlHeight,
                      reverseArrangement}) {
        settings.Add(flag ? 1.0f : 0.0f);
    }
    return settings;
}

LayoutSettings GridLayoutGroup::Settings() const {
    LayoutSettings settings = LayoutGroup::Settings();
    for (float value : {cellSize.x, cellSize.y, spacing.x, spacing.y}) {
        settings.Add(value);
    }
    for (int32_t value : {static_cast<int32_t>(startCorner), static_cast<int32_t>(startAxis),
                          static_cast<int32_t>(constraint), constraintCount}) {
        settings.Add(static_cast<float>(value));
    }
    return settings;
}

LayoutSettings FlowLayoutGroup::Settings() const {
    LayoutSettings settings = LayoutGroup::Settings();
    settings.Add(spacing.x);
    settings.Add(spacing.y);
    return settings;
}

LayoutSettings ContentSizeFitter::Settings() const {
    LayoutSettings settings;
    settings.Add(static_cast<float>(horizontalFit));
    settings.Add(static_cast<float>(verticalFit));
    return settings;
}

LayoutSettings LayoutElement::Settings() const {
    LayoutSettings settings;
    settings.Add(ignoreLayout ? 1.0f : 0.0f);
    // An unset size goes in as its negative value, so setting or clearing one also counts as a
    // change.
    for (float size : {minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight}) {
        settings.Add(size);
    }
    return settings;
}

// Registration: groups and fitters lay out the canvas they are in; elements only tell it when their
// sizes change.

void LayoutGroup::Awake() {
    // A derived class that overrides Awake has to call this one, or the group is never registered
    // with the rebuilder.
    LayoutRebuilder::AddLayoutPart(this, this, true);
}

void LayoutGroup::OnDestroy() {
    // Pairs with Awake: the part was registered by its pointer, which must not stay behind once
    // the component is gone.
    LayoutRebuilder::RemoveLayoutPart(this);
}

void ContentSizeFitter::Awake() {
    LayoutRebuilder::AddLayoutPart(this, this, true);
}

void ContentSizeFitter::OnDestroy() {
    LayoutRebuilder::RemoveLayoutPart(this);
}

void LayoutElement::Awake() {
    LayoutRebuilder::AddLayoutPart(this, this, false);
}

void LayoutElement::OnDestroy() {
    LayoutRebuilder::RemoveLayoutPart(this);
}

}  // namespace platform::ui
