#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace Mindloft::Charts::UI {

// One entry of a chart's legend: an icon and the series name.
class SeriesLabel : public platform::Behaviour {
public:
    platform::Ref<platform::ui::Image> _icon;
    platform::Ref<platform::ui::Text> _label;

    bool Enabled() const;
    void SetEnabled(bool enabled);
    std::string Label() const;
    // Shown upper-cased; the label is shown exactly when the text is not empty.
    void SetLabel(const std::string& text);
    platform::Color LabelColor() const;
    void SetLabelColor(const platform::Color& color);
    platform::Color IconColor() const;
    void SetIconColor(const platform::Color& color);
};

}  // namespace Mindloft::Charts::UI
