#include "training/platform/charts/ChartBars.h"

#include <algorithm>

#include "training/platform/charts/ChartBarPoint.h"
#include "training/platform/charts/ChartConfig.h"
#include "training/platform/charts/ChartElement.h"
#include "training/platform/charts/DataSections.h"

namespace Mindloft::Charts::UI {

void ChartBars::CreateChart(const ChartConfig& config) {
    auto* sections = dynamic_cast<DataSections*>(_dataContainer.Get());
    if (!CanDraw(config, sections != nullptr, "DataSections")) {
        return;
    }
    ChartBase::CreateChart(config);
    const AxisQuantity& axis = QuantityAxisOf(config);
    const float height = sections->Size().y;
    const int32_t sectionCount = sections->Sections ? static_cast<int32_t>(sections->Sections->size()) : 0;
    const auto seriesCount = static_cast<float>(config.DataSeries->size());
    const float width = std::min(sections->SectionSize.x / seriesCount, _barMaxSize);
    for (size_t d = 0; d < config.DataSeries->size(); ++d) {
        const Charts::DataSeries& series = (*config.DataSeries)[d];
        const platform::Color color = config.GetSeriesColor(static_cast<int32_t>(d));
        for (int32_t i = 0; i < series.DataPointsCount() && i < sectionCount; ++i) {
            const DataSection* section = (*sections->Sections)[static_cast<size_t>(i)].Get();
            auto* bar = section ? Element::Instantiate<ChartBarPoint>(_barTemplate, MarksParent()) : nullptr;
            if (!bar) {
                continue;
            }
            const float left = section->Center().x - width * seriesCount / 2 + width * static_cast<float>(d);
            const float value = series.DataPoints[static_cast<size_t>(i)].Value();
            bar->SetTransform({left, 0}, {width, HeightOf(value, axis, height)});
            bar->SetBackgroundColor(color);
            bar->entity()->SetActive(true);
        }
    }
}

}  // namespace Mindloft::Charts::UI
