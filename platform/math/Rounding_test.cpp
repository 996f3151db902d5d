/*
 * Checks both halfway rules, the decimal forms and the saturating integer forms, using inputs
 * whose binary values decide the outcome. Two cases also go through the number formatter, to show
 * where its text agrees with or differs from numeric rounding.
 */
#include "platform/math/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text/NumberFormat.h"

namespace platform::math {
namespace {

TEST(Rounding, WholeNumbersSendHalvesToTheEvenNeighbour) {
    struct Case {
        double value, even, awayFromZero;
    };
    // The halves are exact in both float and double, so the cast used for the float overload keeps
    // them ties.
    for (const Case& c :
         {Case{0.5, 0, 1}, Case{1.5, 2, 2}, Case{2.5, 2, 3}, Case{-1.5, -2, -2}, Case{-2.5, -2, -3},
          Case{2.4, 2, 2}, Case{2.6, 3, 3}, Case{-2.6, -3, -3}, Case{1e300, 1e300, 1e300}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundToEven(c.value), c.even);
        EXPECT_EQ(RoundToEven(static_cast<float>(c.value)), static_cast<float>(c.even));
        EXPECT_EQ(RoundAwayFromZero(c.value), c.awayFromZero);
        EXPECT_EQ(RoundAwayFromZero(static_cast<float>(c.value)), static_cast<float>(c.awayFromZero));
    }
    // Checked through the sign bit because -0 and 0 compare equal.
    EXPECT_TRUE(std::signbit(RoundToEven(-0.4)));
    EXPECT_TRUE(std::isnan(RoundToEven(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Rounding, DecimalsRoundTheStoredBinaryValue) {
    // 1.005 is stored as 1.00499999...; scaled by 100 it stays below the half, unlike 2.675 * 100.
    EXPECT_DOUBLE_EQ(RoundAwayFromZero(1.005, 2), 1.0);
    EXPECT_DOUBLE_EQ(RoundToEven(1.005, 2), 1.0);
    EXPECT_EQ(text::FormatNumber(1.005, "F2"), "1.01");  // formatting rounds the 15-digit text instead
    EXPECT_DOUBLE_EQ(RoundToEven(2.675, 2), 2.68);
    // 0.125 and 0.375 are exact in binary, so scaling gives true ties: 12.5 goes to 12 and 37.5 to
    // 38.
    EXPECT_DOUBLE_EQ(RoundToEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundToEven(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(RoundAwayFromZero(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(RoundToEven(-0.125, 2), -0.12);
    // Above the size limit, so the value comes back untouched. The next two lines use decimals
    // outside the range: 40 acts as 15, and -3 acts as 0, turning 7.5 into 8.
    EXPECT_DOUBLE_EQ(RoundToEven(1.23456789e20, 2), 1.23456789e20);
    EXPECT_DOUBLE_EQ(RoundToEven(0.1234567890123456789, 40), RoundToEven(0.1234567890123456789, 15));
    EXPECT_DOUBLE_EQ(RoundToEven(7.5, -3), 8.0);
}

TEST(Rounding, SinglePrecisionAccuracyOfTwoOutOfThree) {
    // Stays in float throughout, so the text check shows that 200 / 3 rounded to two decimals
    // prints without stray digits.
    float accuracy = (2 * 100.0f) / 3;
    float rounded = RoundToEven(accuracy, 2);
    EXPECT_FLOAT_EQ(rounded, 66.67f);
    EXPECT_EQ(text::FormatNumber(rounded), "66.67");
}

TEST(Rounding, ToIntSaturates) {
    EXPECT_EQ(RoundToEvenInt(2.5f), 2);
    EXPECT_EQ(RoundToEvenInt(3.5f), 4);
    EXPECT_EQ(RoundToEvenInt(-2.5), -2);
    // The suffix picks the overload: this line runs the float version and the next one the double
    // version.
    EXPECT_EQ(RoundToEvenInt(1e20f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(RoundToEvenInt(-1e20), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(RoundToEvenInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace platform::math
