/*
 * Holds the logic of the chart description: colour lookup with white as the fallback, a round axis
 * maximum, and access to categories by index. The series and category lists are optional and come
 * into being with the first added entry. The lookups accept an index outside the list, so views
 * can ask without checking first.
 */
#include "training/platform/charts/ChartConfig.h"

#include <cmath>
#include <limits>

#include "platform/math/Rounding.h"
#include "platform/text/HtmlColor.h"

namespace Mindloft::Charts {

platform::Color DataSeries::Color() const {
    if (!ColorHex) {
        return platform::Color::White();
    }
    return platform::text::TryParseHtmlColor(*ColorHex).value_or(platform::Color::White());
}

void AxisQuantity::CalculateMaxMin(float min, float max) {
    Min = min;
    // The integer part, kept inside what the rounding can represent.
    const double truncated = std::trunc(static_cast<double>(max));
    // The cap keeps the power of ten built from this value, at most 10^16, within int64_t.
    const int64_t value = truncated <= 0 ? 0 : static_cast<int64_t>(std::min(truncated, 1e15));
    const int64_t ceiling = CeilValueToNearest(value);
    const int64_t half = ceiling / 2;
    // The comparison uses the untruncated maximum and is strict: 49.7 is cut to 49, the ceiling is
    // 100, and half of it, 50, still lies above 49.7.
    Max = static_cast<float>(half) > max ? static_cast<float>(half) : static_cast<float>(ceiling);
}

int64_t AxisQuantity::CeilValueToNearest(int64_t value) {
    if (value <= 0) {
        return 0;
    }
    const int digits = static_cast<int>(std::floor(std::log10(static_cast<double>(value)) + 1));
    int64_t power = 1;
    for (int i = 0; i < digits; ++i) {
        power *= 10;
    }
    // The quotient lies below 1, so it rounds to 0 or 1 and the 0 is raised to 1: 37 has two
    // digits, 37 / 100 rounds to 0, and the result is 100.
    int64_t rounded = static_cast<int64_t>(
        platform::math::RoundToEven(static_cast<double>(value) / static_cast<double>(power)));
    if (rounded == 0) {
        rounded = 1;
    }
    return power * rounded;
}

// Both lists grow together, with an empty entry for a missing colour, so one index serves both.
void AxisCategory::AddCategory(std::string name, std::optional<std::string> color) {
    if (!Categories) {
        Categories.emplace();
    }
    if (!Colors) {
        Colors.emplace();
    }
    Categories->push_back(std::move(name));
    Colors->push_back(std::move(color));
}

void ChartConfig::AddDataSeries(Charts::DataSeries series) {
    if (!DataSeries) {
        DataSeries.emplace();
    }
    DataSeries->push_back(std::move(series));
}

platform::Color ChartConfig::GetSeriesColor(int32_t index) const {
    if (!DataSeries || index < 0 || index >= static_cast<int32_t>(DataSeries->size())) {
        return platform::Color::White();
    }
    return (*DataSeries)[static_cast<size_t>(index)].Color();
}

int32_t ChartConfig::GetCategoriesCount() const {
    if (!CategoryAxis || !CategoryAxis->Categories) {
        return 0;
    }
    return static_cast<int32_t>(CategoryAxis->Categories->size());
}

std::optional<std::string> ChartConfig::GetCategory(int32_t index) const {
    // The count is 0 when the axis or its list is absent, so this check also guards the two
    // dereferences below.
    if (index < 0 || index >= GetCategoriesCount()) {
        return std::nullopt;
    }
    return (*CategoryAxis->Categories)[static_cast<size_t>(index)];
}

}  // namespace Mindloft::Charts
