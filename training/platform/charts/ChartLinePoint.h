#pragma once

#include <vector>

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

// One mark of a line or spider chart: a dot, a line back to the dot before it, and a value label in
// its own holder (which the line chart moves out of the point so that labels draw above every mark).
class ChartLinePoint : public platform::Behaviour {
public:
    platform::Ref<platform::ui::RectTransform> _rect;
    platform::Ref<platform::ui::Image> _dot;
    // A child that extends leftwards from the dot's centre; stretched and turned by Connect.
    platform::Ref<platform::ui::Image> _line;
    platform::Ref<platform::ui::RectTransform> _value;
    platform::Ref<platform::ui::Text> _valueLabel;

    platform::Color DotColor() const;
    void SetDotColor(const platform::Color& color);
    // Shows `value` in the label; -1 (a placeholder) leaves label and holder as they are.
    void SetValue(int32_t value);
    void Enable(bool enable);
    bool IsEnabled() const;
    glm::vec2 AnchoredPosition() const;
    void SetTransform(glm::vec2 position, glm::vec2 size);
    // Stretches the line from this point to `dotPosition` (an anchored position beside this one's).
    void Connect(glm::vec2 dotPosition);
    // Moves the value holder up to the point's parent, keeping where it is drawn.
    void ReleaseLabels();
    // Destroys the value holder, wherever it is now.
    void Clear();

    // Clears and destroys every point of a chart's list and empties it.
    static void DestroyAll(std::vector<platform::Ref<ChartLinePoint>>& points);
};

}  // namespace Mindloft::Charts::UI
