#pragma once

#include <glm/glm.hpp>

#include "training/platform/charts/LabelledChartElement.h"

namespace Mindloft::Charts::UI {

// One vertical section of a line or bar chart's data area, with its category name.
class DataSection : public LabelledChartElement {
public:
    // Geometry in the area's coordinates, from the anchored position and size.
    glm::vec2 Position() const;
    glm::vec2 Size() const;
    glm::vec2 Center() const { return Position() + Size() * 0.5f; }
    glm::vec2 TopLeft() const { return Position() + glm::vec2(0, Size().y); }
    glm::vec2 TopRight() const { return Position() + Size(); }
    glm::vec2 BottomLeft() const { return Position(); }
    glm::vec2 BottomRight() const { return Position() + glm::vec2(Size().x, 0); }

    bool BackgroundEnabled() const;
    void SetBackgroundEnabled(bool enabled);

    void SetTransform(glm::vec2 position, glm::vec2 size);
};

}  // namespace Mindloft::Charts::UI
