/*
 * Fills the legend by instantiating the entry template under the layout object and setting up its
 * SeriesLabel. When _layout is not set, the container's own entity holds the entries.
 */
#include "training/platform/charts/SeriesLabelContainer.h"

#include "training/platform/charts/ChartElement.h"
#include "training/platform/charts/SeriesLabel.h"

namespace Mindloft::Charts::UI {

void SeriesLabelContainer::AddLabel(const std::string& label, const platform::Color& color) {
    if (!_showLabels) {
        return;
    }
    auto* entry = Element::Instantiate<SeriesLabel>(_labelTemplate, Layout());
    if (!entry) {
        return;
    }
    entry->SetIconColor(color);
    entry->SetLabel(label);
    entry->SetLabelColor(color);
    entry->SetEnabled(true);
}

void SeriesLabelContainer::Clear() {
    platform::Entity* layout = Layout();
    // Walks a copy of the child list, since destroying children may change the original during the
    // loop.
    for (platform::Entity* child : std::vector<platform::Entity*>(layout->Children())) {
        platform::Destroy(child);
    }
}

platform::Entity* SeriesLabelContainer::Layout() const {
    return _layout ? _layout.Get() : entity();
}

}  // namespace Mindloft::Charts::UI
