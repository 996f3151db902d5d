/*
 * Checks the chart description without any view: the rounding of the axis maximum, the white
 * fallback for series colours, the pairing of categories with their colours, and the storage of
 * data points. The tests build their configs by hand and read them back through the public
 * methods.
 */
#include <gtest/gtest.h>

#include "training/platform/charts/ChartConfig.h"

namespace Mindloft::Charts {
namespace {

TEST(AxisQuantity, CalculateMaxMinRoundsTheMaximumUpToHalfOrAWholePowerOfTen) {
    // Pairs of data maximum and expected axis maximum, chosen around the switches: 49.7 still fits
    // under 50, but 50 itself needs 100 because the half must lie strictly above the maximum.
    // Maxima below 1 have no positive integer part and give 0.
    const std::pair<float, float> cases[] = {
        {3, 5},     {5, 10},    {9, 10},     {10, 50},     {37, 50}, {49.7f, 50}, {50, 100}, {99, 100},
        {100, 500}, {499, 500}, {500, 1000}, {1000, 5000}, {0, 0},   {0.5f, 0},   {-3, 0},
    };
    for (const auto& [maximum, expected] : cases) {
        SCOPED_TRACE(maximum);
        AxisQuantity axis;
        // The negative minimum shows that Min is taken over as it is, without rounding.
        axis.CalculateMaxMin(-2.5f, maximum);
        EXPECT_EQ(axis.Max, expected);
        EXPECT_EQ(axis.Min, -2.5f);
    }
}

TEST(ChartConfig, SeriesColoursFallBackToWhite) {
    ChartConfig config;
    EXPECT_EQ(config.GetSeriesColor(0), platform::Color::White());

    DataSeries blue;
    blue.ColorHex = "#2E88E8";
    DataSeries unreadable;
    unreadable.ColorHex = "blue-ish";
    // Three ways to a colour: a readable one, one that is present but cannot be parsed, and none
    // at all.
    DataSeries none;
    config.AddDataSeries(blue);
    config.AddDataSeries(unreadable);
    config.AddDataSeries(none);

    const platform::Color parsed = config.GetSeriesColor(0);
    EXPECT_FLOAT_EQ(parsed.r, 0x2E / 255.0f);
    EXPECT_FLOAT_EQ(parsed.g, 0x88 / 255.0f);
    EXPECT_FLOAT_EQ(parsed.b, 0xE8 / 255.0f);
    // Six hex digits carry no alpha, so the colour is opaque.
    EXPECT_FLOAT_EQ(parsed.a, 1.0f);
    EXPECT_EQ(config.GetSeriesColor(1), platform::Color::White());
    EXPECT_EQ(config.GetSeriesColor(2), platform::Color::White());
    EXPECT_EQ(config.GetSeriesColor(3), platform::Color::White());  // one past the list
    EXPECT_EQ(config.GetSeriesColor(-1), platform::Color::White());
}

TEST(ChartConfig, CategoriesAndTheirColoursStayAligned) {
    ChartConfig config;
    EXPECT_EQ(config.GetCategoriesCount(), 0);  // no category axis
    config.CategoryAxis.emplace();
    EXPECT_EQ(config.GetCategoriesCount(), 0);  // no categories yet
    EXPECT_EQ(config.GetCategory(0), std::nullopt);

    config.CategoryAxis->AddCategory("Memory");
    config.CategoryAxis->AddCategory("Attention");
    // The ASSERT forms stop the test here, before the lists are dereferenced and indexed below.
    ASSERT_EQ(config.GetCategoriesCount(), 2);
    ASSERT_TRUE(config.CategoryAxis->Colors);
    EXPECT_EQ(config.CategoryAxis->Colors->size(), 2u);
    // A category added without a colour still takes a slot in Colors.
    EXPECT_EQ((*config.CategoryAxis->Colors)[0], std::nullopt);
    EXPECT_EQ((*config.CategoryAxis->Colors)[1], std::nullopt);
    EXPECT_EQ(config.GetCategory(1), "Attention");
    EXPECT_EQ(config.GetCategory(2), std::nullopt);  // at the count
}

TEST(DataSeries, PointsKeepTheirLabelsAndValues) {
    DataSeries series;
    EXPECT_EQ(series.DataPointsCount(), 0);
    // A negative value is stored like any other, and this constructor leaves the label empty.
    series.AddDataPoint(DataPoint(-1));
    series.AddDataPoint(DataPoint("Mon", 72.5f));
    ASSERT_EQ(series.DataPointsCount(), 2);
    EXPECT_EQ(series.DataPoints[0].Label(), std::nullopt);
    EXPECT_EQ(series.DataPoints[1].Label(), "Mon");
    EXPECT_EQ(series.DataPoints[1].Value(), 72.5f);
}

}  // namespace
}  // namespace Mindloft::Charts
