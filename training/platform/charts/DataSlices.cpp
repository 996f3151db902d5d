/*
 * Builds the ring of slices of a spider chart from its config. For each category ShowData turns
 * the index into an angle and the angle into a point on the circle, then gives both to a new slice
 * along with its colour, name and value. Slices holds the results until ClearData destroys them,
 * which has to happen before another ShowData.
 */
#include "training/platform/charts/DataSlices.h"

#include <cmath>
#include <numbers>

#include "platform/text/NumberFormat.h"
#include "training/platform/charts/ChartConfig.h"
#include "training/platform/charts/ChartElement.h"

namespace Mindloft::Charts::UI {
namespace {

// The first series' value for a slice, in the general number format ("80", "72.5").
std::string ValueText(const ChartConfig& config, int32_t index) {
    if (!config.DataSeries || config.DataSeries->empty()) {
        return "";
    }
    const auto& points = config.DataSeries->front().DataPoints;
    // A series may hold fewer points than there are categories, so the index is checked before it
    // is used.
    if (index >= static_cast<int32_t>(points.size())) {
        return "";
    }
    return platform::text::FormatNumber(points[static_cast<size_t>(index)].Value(), "G");
}

std::string ColorText(const ChartConfig& config, int32_t index) {
    if (!config.CategoryAxis || !config.CategoryAxis->Colors ||
        index >= static_cast<int32_t>(config.CategoryAxis->Colors->size())) {
        return "";
    }
    return (*config.CategoryAxis->Colors)[static_cast<size_t>(index)].value_or("");
}

}  // namespace

float DataSlices::GetAngleInCircle(int32_t index, int32_t count) {
    constexpr float pi = std::numbers::pi_v<float>;
    // With four slices, index 1 gives pi / 2 + pi / 2 = pi, which points left. The count must not
    // be zero; ShowData keeps to this because its loop does not run without categories.
    return pi / 2 + 2 * pi / static_cast<float>(count) * static_cast<float>(index);
}

glm::vec3 DataSlices::GetPositionInCircle(float angle) const {
    // Only the height counts: 200 gives a radius of 130, so the circle reaches past the top and
    // bottom edges, which are 100 from the centre.
    const float radius = Size().y * 0.5f * 1.3f;
    const glm::vec2 center = Center();
    return {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle), 0};
}

void DataSlices::ShowData(const ChartConfig& config) {
    const int32_t count = config.GetCategoriesCount();
    Slices.emplace();
    const glm::vec3 origin(Center(), 0);
    for (int32_t i = 0; i < count; ++i) {
        auto* slice = Element::Instantiate<DataSlice>(_sliceTemplate, ElementParent());
        if (!slice) {
            // Angles come from the category index, so a failed slice leaves a gap and the others
            // keep their places.
            continue;
        }
        const float angle = GetAngleInCircle(i, count);
        slice->SetTransform(angle, GetPositionInCircle(angle), origin);
        slice->SetColor(ColorText(config, i));
        slice->SetLabel(config.GetCategory(i).value_or(""));
        slice->SetValueLabel(ValueText(config, i));
        slice->SetEnabled(true);
        Slices->emplace_back(slice);
    }
}

void DataSlices::ClearData() {
    if (Slices) {
        Element::DestroyAll(*Slices);
        Slices.reset();
    }
}

}  // namespace Mindloft::Charts::UI
