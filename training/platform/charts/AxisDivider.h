#pragma once

#include <glm/glm.hpp>

#include "training/platform/charts/LabelledChartElement.h"

namespace Mindloft::Charts::UI {

// One divider line (or ring) of a quantity axis with its value label.
class AxisDivider : public LabelledChartElement {
public:
    void SetTransform(glm::vec2 position);
    void SetSize(glm::vec2 size);
};

}  // namespace Mindloft::Charts::UI
