#include "training/platform/charts/ChartLines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "training/platform/charts/ChartConfig.h"
#include "training/platform/charts/ChartElement.h"
#include "training/platform/charts/DataSections.h"

namespace Mindloft::Charts::UI {
namespace {

// The value cut toward zero to a whole number; a value that is not a number reads as the placeholder
// -1, one beyond the 32-bit range as its nearest end.
int32_t TruncatedValue(float value) {
    if (std::isnan(value)) {
        return -1;
    }
    constexpr float lowest = static_cast<float>(std::numeric_limits<int32_t>::min());
    constexpr float highest = 2147483520.0f;  // the largest float below 2^31
    return static_cast<int32_t>(std::trunc(std::clamp(value, lowest, highest)));
}

}  // namespace

void ChartLines::CreateChart(const ChartConfig& config) {
    auto* sections = dynamic_cast<DataSections*>(_dataContainer.Get());
    if (!CanDraw(config, sections != nullptr, "DataSections")) {
        return;
    }
    ChartBase::CreateChart(config);
    const AxisQuantity& axis = QuantityAxisOf(config);
    const float height = sections->Size().y;
    const int32_t sectionCount = sections->Sections ? static_cast<int32_t>(sections->Sections->size()) : 0;
    for (size_t s = 0; s < config.DataSeries->size(); ++s) {
        const Charts::DataSeries& series = (*config.DataSeries)[s];
        const platform::Color color = config.GetSeriesColor(static_cast<int32_t>(s));
        ChartLinePoint* previous = nullptr;
        for (int32_t j = 0; j < series.DataPointsCount() && j < sectionCount; ++j) {
            const DataSection* section = (*sections->Sections)[static_cast<size_t>(j)].Get();
            auto* point =
                section ? Element::Instantiate<ChartLinePoint>(_pointTemplate, MarksParent()) : nullptr;
            if (!point) {
                continue;
            }
            const float value = series.DataPoints[static_cast<size_t>(j)].Value();
            point->SetTransform({section->Center().x, HeightOf(value, axis, height)}, glm::vec2(_dotSize));
            point->SetDotColor(color);
            point->SetValue(TruncatedValue(value));
            point->Enable(value >= axis.Min);
            if (_connectDots && previous) {
                point->Connect(previous->AnchoredPosition());
            }
            previous = point;
            _dataPoints.emplace_back(point);
        }
    }
    StartRoutine(ReleaseLabelsAtEndOfFrame());
}

void ChartLines::Clear() {
    ChartBase::Clear();
    ChartLinePoint::DestroyAll(_dataPoints);
}

platform::Routine ChartLines::ReleaseLabelsAtEndOfFrame() {
    co_await platform::EndOfFrame{};
    for (auto& point : _dataPoints) {
        if (point) {
            point->ReleaseLabels();
        }
    }
}

}  // namespace Mindloft::Charts::UI
