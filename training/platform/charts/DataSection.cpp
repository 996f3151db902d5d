/*
 * Reads and sets a section's rectangle and its background's visibility; without a rectangle the
 * section has zero size at (0, 0).
 */
#include "training/platform/charts/DataSection.h"

#include "platform/ui/Image.h"
#include "training/platform/charts/ChartElement.h"

namespace Mindloft::Charts::UI {

// The corner helpers count from this point as the bottom-left: position (50, 0) and size (50, 80)
// give a centre of (75, 40).
glm::vec2 DataSection::Position() const {
    return _rect ? _rect->AnchoredPosition() : glm::vec2(0);
}
glm::vec2 DataSection::Size() const {
    return _rect ? _rect->Size() : glm::vec2(0);
}
bool DataSection::BackgroundEnabled() const {
    return Element::IsShown(_background.Get());
}
void DataSection::SetBackgroundEnabled(bool enabled) {
    Element::Show(_background.Get(), enabled);
}

void DataSection::SetTransform(glm::vec2 position, glm::vec2 size) {
    Element::SetSize(_rect.Get(), size);
    Element::SetAnchoredPosition(_rect.Get(), position);
}

}  // namespace Mindloft::Charts::UI
