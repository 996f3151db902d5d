#pragma once

namespace Mindloft::Charts::UI {

// The element templates the chart views and axes copy, under the names below: a dot with its line
// and value label, a bar, a legend entry, a section, a divider line, a ring and a slice. Registering twice
// replaces them with the same builders. It also names the layer of the spider chart's polygon when
// the project has none of that name.
struct ChartTemplates {
    static constexpr const char* kLinePoint = "Charts/LinePoint";
    static constexpr const char* kBarPoint = "Charts/BarPoint";
    static constexpr const char* kSeriesLabel = "Charts/SeriesLabel";
    static constexpr const char* kSection = "Charts/Section";
    static constexpr const char* kDivider = "Charts/Divider";
    static constexpr const char* kSlice = "Charts/Slice";
    static constexpr const char* kRing = "Charts/Ring";  // a spider chart's divider

    static void Register();
};

}  // namespace Mindloft::Charts::UI
