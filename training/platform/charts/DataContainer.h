#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class RectTransform;
}

namespace Mindloft::Charts {
class ChartConfig;
}

namespace Mindloft::Charts::UI {

// The data area of a chart: lays out one region per category inside its rectangle.
class DataContainer : public platform::Behaviour {
public:
    platform::Ref<platform::ui::RectTransform> _rectTransform;

    // Width and height of the rectangle; (0, 0) without one.
    glm::vec2 Size() const;
    // The centre of the rectangle in the area's own coordinates, which its children's positions use,
    // so the chart does not depend on where its canvas stands in the world.
    glm::vec2 Center() const;

    virtual void ShowData(const ChartConfig& config);
    virtual void ClearData();

    // Where the area's elements (and a chart's marks) go: the rectangle's object, else the area's own.
    platform::Entity* ElementParent() const;
};
}  // namespace Mindloft::Charts::UI
