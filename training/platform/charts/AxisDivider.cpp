/*
 * Moves and resizes a divider through its rectangle alone; rings use only the size, lines use
 * both.
 */
#include "training/platform/charts/AxisDivider.h"

#include "training/platform/charts/ChartElement.h"

namespace Mindloft::Charts::UI {

void AxisDivider::SetTransform(glm::vec2 position) {
    Element::SetAnchoredPosition(_rect.Get(), position);
}
void AxisDivider::SetSize(glm::vec2 size) {
    Element::SetSize(_rect.Get(), size);
}

}  // namespace Mindloft::Charts::UI
