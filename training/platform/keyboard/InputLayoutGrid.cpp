/*
 * Sizes the grid's cells from a real item and works out how many columns fit the container.
 */
#include "training/platform/keyboard/InputLayoutGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "training/platform/keyboard/InputChar.h"

namespace Mindloft::UI {

// The cells take the size of the template's item: one is made now and kept for the first candidate.
void InputLayoutGrid::Start() {
    auto* grid = _layout ? _layout->GetComponent<platform::ui::GridLayoutGroup>() : nullptr;
    auto* container = _layout ? _layout->GetComponent<platform::ui::RectTransform>() : nullptr;
    if (!grid || !container) {
        return;
    }
    // Reset hides the item just made and leaves it available. If candidates were already set, this
    // is skipped so that they stay visible.
    if (_items.empty() && GetInstance()) {
        Reset();
    }
    auto* item = _items.empty() ? nullptr : dynamic_cast<InputChar*>(_items.front().Get());
    if (!item) {
        return;
    }
    const glm::vec2 cell = item->Size();
    grid->cellSize = cell;
    grid->spacing = glm::vec2(0.0f);
    grid->constraint = platform::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // With 500 units left after padding and cells 120 wide, 4 columns fit. A cell wider than the
    // space still gets one column, and a zero width avoids the division.
    grid->constraintCount =
        cell.x > 0
            ? std::max(1, static_cast<int>(std::floor((container->Size().x - kContainerPadding) / cell.x)))
            : 1;
}

}  // namespace Mindloft::UI
