#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace Mindloft::Charts::UI {

// A chart's legend: one entry per series in a vertical layout, made from an entry template.
class SeriesLabelContainer : public platform::Behaviour {
public:
    platform::Ref<platform::Entity> _layout;  // the object with the vertical layout group
    std::string _labelTemplate;               // template whose root holds a SeriesLabel
    bool _showLabels = true;

    bool ShowLabels() const { return _showLabels; }
    // Adds an entry in `color`; nothing when the legend shows no labels.
    void AddLabel(const std::string& label, const platform::Color& color);
    // Destroys every entry.
    void Clear();

private:
    platform::Entity* Layout() const;
};

}  // namespace Mindloft::Charts::UI
