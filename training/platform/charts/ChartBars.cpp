/*
 * Turns a config into bars: the base class first draws legend, axes and sections, then a template
 * copy is placed and sized for each mark over a section.
 */
#include "training/platform/charts/ChartBars.h"

#include <algorithm>

#include "training/platform/charts/ChartBarPoint.h"
#include "training/platform/charts/ChartConfig.h"
#include "training/platform/charts/ChartElement.h"
#include "training/platform/charts/DataSections.h"

namespace Mindloft::Charts::UI {

void ChartBars::CreateChart(const ChartConfig& config) {
    DataSections* sections = DrawOverSections(config);
    if (!sections) {
        return;
    }
    const AxisQuantity& axis = QuantityAxisOf(config);
    const auto seriesCount = static_cast<float>(config.DataSeries->size());
    // Series share the section's width up to _barMaxSize: in a section 100 wide, 2 series get 30
    // each and 5 get 20. DrawOverSections has already ruled out zero series.
    const float width = std::min(sections->SectionSize.x / seriesCount, _barMaxSize);
    for (const SectionMark& mark : MarksOverSections(config, *sections)) {
        auto* bar = Element::Instantiate<ChartBarPoint>(_barTemplate, MarksParent());
        if (!bar) {
            continue;
        }
        // With centre 50, width 20 and 2 series, the bars start at 30 and 50, so the pair
        // straddles the centre.
        const float left =
            mark.section->Center().x - width * seriesCount / 2 + width * static_cast<float>(mark.series);
        bar->SetTransform({left, 0}, {width, HeightOf(mark.value, axis, sections->Size().y)});
        bar->SetBackgroundColor(config.GetSeriesColor(mark.series));
        bar->entity()->SetActive(true);
    }
}

}  // namespace Mindloft::Charts::UI
