#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/charts/AxisDivider.h"

namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace Mindloft::Charts {
class AxisCategory;
class AxisQuantity;
}  // namespace Mindloft::Charts

namespace Mindloft::Charts::UI {

class DataContainer;

// An axis view beside a chart's data area: its label, a border and, for the quantity axis, divider
// lines over sections or rings over slices, each labelled with its value.
class Axis : public platform::Behaviour {
public:
    platform::Ref<platform::ui::RectTransform> _rectTransform;
    platform::Ref<platform::ui::Text> _label;    // optional
    platform::Ref<platform::ui::Image> _border;  // optional
    platform::Ref<platform::ui::RectTransform> _dividersRoot;
    std::string _dividerTemplate;  // template whose root holds an AxisDivider
    bool _showLabel = true;
    bool _showDividers = true;
    bool _showBorders = true;

    void SetAxisData(const AxisQuantity& axis, DataContainer* dataContainer);
    void SetAxisData(const AxisCategory& axis);
    void Clear();

    const std::vector<platform::Ref<AxisDivider>>& Dividers() const { return _dividers; }

private:
    void ShowLabel(const std::string& text);
    void ShowBorder();
    void MakeSectionDividers(const AxisQuantity& axis, DataContainer& dataContainer);
    void MakeRings(const AxisQuantity& axis, DataContainer& dataContainer);
    AxisDivider* NewDivider(float value);

    std::vector<platform::Ref<AxisDivider>> _dividers;
};

}  // namespace Mindloft::Charts::UI
