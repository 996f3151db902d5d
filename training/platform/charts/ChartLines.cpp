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
    DataSections* sections = DrawOverSections(config);
    if (!sections) {
        return;
    }
    const AxisQuantity& axis = QuantityAxisOf(config);
    const float height = sections->Size().y;
    ChartLinePoint* previous = nullptr;  // the dot before, in the same series
    int32_t previousSeries = -1;
    for (const SectionMark& mark : MarksOverSections(config, *sections)) {
        auto* point = Element::Instantiate<ChartLinePoint>(_pointTemplate, MarksParent());
        if (!point) {
            continue;
        }
        if (mark.series != previousSeries) {
            previous = nullptr;
            previousSeries = mark.series;
        }
        point->SetTransform({mark.section->Center().x, HeightOf(mark.value, axis, height)},
                            glm::vec2(_dotSize));
        point->SetDotColor(config.GetSeriesColor(mark.series));
        point->SetValue(TruncatedValue(mark.value));
        point->Enable(mark.value >= axis.Min);
        if (_connectDots && previous) {
            point->Connect(previous->AnchoredPosition());
        }
        previous = point;
        _dataPoints.emplace_back(point);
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
