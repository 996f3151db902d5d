#pragma once

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform::ui {
class Image;
class RectTransform;
}  // namespace platform::ui

namespace Mindloft::Charts::UI {

// One bar of a bar chart, pivoted at its bottom-left corner.
class ChartBarPoint : public platform::Behaviour {
public:
    platform::Ref<platform::ui::RectTransform> _rect;
    platform::Ref<platform::ui::Image> _background;

    void SetTransform(glm::vec2 position, glm::vec2 size);
    void SetBackgroundColor(const platform::Color& color);
};

}  // namespace Mindloft::Charts::UI
