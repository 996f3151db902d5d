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

// One slice of a spider chart: a spoke from the centre, an icon at its end, the category name and
// the value.
class DataSlice : public platform::Behaviour {
public:
    static constexpr float LABEL_OFFSET = 28;

    platform::Ref<platform::ui::RectTransform> _rect;
    platform::Ref<platform::ui::Text> _label;
    platform::Ref<platform::ui::Text> _labelValue;
    platform::Ref<platform::ui::Image> _icon;
    platform::Ref<platform::ui::Image> _line;

    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool LabelEnabled() const;
    void SetLabelEnabled(bool enabled);
    bool ValueLabelEnabled() const;
    void SetValueLabelEnabled(bool enabled);
    bool IconEnabled() const;
    void SetIconEnabled(bool enabled);
    glm::vec2 Position() const;
    // Setting a label also shows its element exactly when the text is not empty.
    std::string Label() const;
    void SetLabel(const std::string& text);
    std::string ValueLabel() const;
    void SetValueLabel(const std::string& text);
    platform::Color IconColor() const;
    void SetIconColor(const platform::Color& color);

    // Places the slice at `position` (in the data area's coordinates; angle in radians from its x axis),
    // stretches its spoke back to `origin` and moves the labels of the circle's lower half below it.
    void SetTransform(float angle, glm::vec3 position, glm::vec3 origin);
    // An HTML colour for the icon and the spoke; text that is not a colour changes nothing.
    void SetColor(const std::string& colorText);

private:
    void AdjustLine(glm::vec3 position, glm::vec3 origin, float degrees);
    void AdjustLabel(float degrees);
};

}  // namespace Mindloft::Charts::UI
