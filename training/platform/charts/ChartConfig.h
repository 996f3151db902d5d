#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace Mindloft::Charts {

// One value of a series; point i belongs to category i.
class DataPoint {
public:
    explicit DataPoint(float value) : m_Value(value) {}
    DataPoint(std::optional<std::string> label, float value) : m_Label(std::move(label)), m_Value(value) {}

    const std::optional<std::string>& Label() const { return m_Label; }
    float Value() const { return m_Value; }

    friend bool operator==(const DataPoint&, const DataPoint&) = default;

private:
    std::optional<std::string> m_Label;
    float m_Value = 0;
};

class DataSeries {
public:
    std::optional<std::string> Name;
    std::optional<std::string> ColorHex;  // "#RRGGBB" or "#RRGGBBAA"
    std::vector<DataPoint> DataPoints;

    int32_t DataPointsCount() const { return static_cast<int32_t>(DataPoints.size()); }
    // ColorHex parsed as an HTML colour; white when absent or unreadable.
    platform::Color Color() const;
    void AddDataPoint(DataPoint point) { DataPoints.push_back(std::move(point)); }
};

// The value axis.
class AxisQuantity {
public:
    std::string Label;
    int32_t DividersCount = 0;  // 0 or less draws no dividers
    float Max = 0;
    float Min = 0;

    // Min becomes the data minimum and Max a round value above the data maximum: half the next power
    // of ten when that still lies above the maximum, else the power itself (37 gives 50, 50 gives 100).
    void CalculateMaxMin(float min, float max);

private:
    static int64_t CeilValueToNearest(int64_t value);
};

// The category axis: one name and one colour per category, always of the same length.
class AxisCategory {
public:
    std::string Label;
    std::optional<std::vector<std::string>> Categories;
    std::optional<std::vector<std::optional<std::string>>> Colors;

    void AddCategory(std::string name, std::optional<std::string> color = std::nullopt);
};

// The plain description every chart view draws: series over a row of categories and two axes.
class ChartConfig {
public:
    std::optional<std::vector<Charts::DataSeries>> DataSeries;
    std::optional<Charts::AxisQuantity> QuantityAxis;
    std::optional<Charts::AxisCategory> CategoryAxis;

    void AddDataSeries(Charts::DataSeries series);
    // White outside the series list.
    platform::Color GetSeriesColor(int32_t index) const;
    int32_t GetCategoriesCount() const;
    std::optional<std::string> GetCategory(int32_t index) const;
};

}  // namespace Mindloft::Charts
