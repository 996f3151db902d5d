#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace Mindloft::Charts::UI {

// What a divider and a section have in common: a rectangle, a background image and a label.
class LabelledChartElement : public platform::Behaviour {
public:
    platform::Ref<platform::ui::RectTransform> _rect;
    platform::Ref<platform::ui::Image> _background;
    platform::Ref<platform::ui::Text> _label;

    bool Enabled() const;
    void SetEnabled(bool enabled);
    std::string Label() const;
    void SetLabel(const std::string& text);
    bool LabelEnabled() const;
    void SetLabelEnabled(bool enabled);
    platform::Color BackgroundColor() const;
    void SetBackgroundColor(const platform::Color& color);
};

}  // namespace Mindloft::Charts::UI
