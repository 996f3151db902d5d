/*
 * Places, sizes and colours a single bar through its rectangle and background image. Position and
 * size are set together, with the position applied first.
 */
#include "training/platform/charts/ChartBarPoint.h"

#include "platform/ui/Image.h"
#include "training/platform/charts/ChartElement.h"

namespace Mindloft::Charts::UI {

void ChartBarPoint::SetTransform(glm::vec2 position, glm::vec2 size) {
    Element::SetAnchoredPosition(_rect.Get(), position);
    Element::SetSize(_rect.Get(), size);
}

void ChartBarPoint::SetBackgroundColor(const platform::Color& color) {
    Element::SetColor(_background.Get(), color);
}

}  // namespace Mindloft::Charts::UI
