#pragma once

#include <glm/glm.hpp>

namespace platform {
class Entity;
}

namespace Mindloft::Charts::UI {

class ChartBars;
class ChartLines;
class ChartSpider;

// Ready-made chart layouts over the element templates of ChartTemplates (registered first): a chart
// object centred in `parent` holding its data area of `areaSize`, a legend above its left corner, a
// quantity axis with its label and dividers, and a category axis along the bottom.
class ChartLayouts {
public:
    static ChartLines* Lines(platform::Entity* parent, glm::vec2 areaSize);
    static ChartBars* Bars(platform::Entity* parent, glm::vec2 areaSize);
    // Rings instead of divider lines, and no category axis (the slices carry their names).
    static ChartSpider* Spider(platform::Entity* parent, glm::vec2 areaSize);
};

}  // namespace Mindloft::Charts::UI
