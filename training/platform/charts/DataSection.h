#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace Mindloft::Charts::UI {

// One vertical section of a line or bar chart's data area, with its category name.
class DataSection : public platform::Behaviour {
public:
    platform::Ref<platform::ui::RectTransform> _rect;
    platform::Ref<platform::ui::Image> _background;
    platform::Ref<platform::ui::Text> _label;

    // Geometry in the area's coordinates, from the anchored position and size.
    glm::vec2 Position() const;
    glm::vec2 Size() const;
    glm::vec2 Center() const { return Position() + Size() * 0.5f; }
    glm::vec2 TopLeft() const { return Position() + glm::vec2(0, Size().y); }
    glm::vec2 TopRight() const { return Position() + Size(); }
    glm::vec2 BottomLeft() const { return Position(); }
    glm::vec2 BottomRight() const { return Position() + glm::vec2(Size().x, 0); }

    bool Enabled() const;
    void SetEnabled(bool enabled);
    std::string Label() const;
    void SetLabel(const std::string& text);
    bool LabelEnabled() const;
    void SetLabelEnabled(bool enabled);
    platform::Color BackgroundColor() const;
    void SetBackgroundColor(const platform::Color& color);
    bool BackgroundEnabled() const;
    void SetBackgroundEnabled(bool enabled);

    void SetTransform(glm::vec2 position, glm::vec2 size);
};

}  // namespace Mindloft::Charts::UI
