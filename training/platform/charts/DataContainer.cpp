/*
 * Supplies a chart's data area with its size, centre and parent for new elements, each with a
 * fallback when no rectangle is set.
 */
#include "training/platform/charts/DataContainer.h"

#include "platform/ui/RectTransform.h"
#include "training/platform/charts/ChartConfig.h"

namespace Mindloft::Charts::UI {

glm::vec2 DataContainer::Size() const {
    return _rectTransform ? _rectTransform->Size() : glm::vec2(0);
}

glm::vec2 DataContainer::Center() const {
    return _rectTransform ? _rectTransform->Rect().Center() : glm::vec2(0);
}

// Empty here, so a plain container draws nothing; subclasses override both methods.
void DataContainer::ShowData(const ChartConfig&) {}
void DataContainer::ClearData() {}

platform::Entity* DataContainer::ElementParent() const {
    return _rectTransform ? _rectTransform->entity() : entity();
}

}  // namespace Mindloft::Charts::UI
