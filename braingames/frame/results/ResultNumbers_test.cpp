/*
 * Pins the result texts for both overloads, including rounding before formatting, whole floats,
 * zero and a negative number.
 */
#include "braingames/frame/results/ResultNumbers.h"

#include <gtest/gtest.h>

#include "platform/math/Rounding.h"

namespace tessel {
namespace {

TEST(ResultNumbersTest, WholeNumbersAsDigitsAndFloatsInTheirShortestForm) {
    using platform::math::RoundToEven;
    struct Case {
        float value;
        const char* text;
    };
    // 0.625 is exact in binary, so it is a true tie and goes to the even digit, 0.62.
    for (const Case& c :
         {Case{RoundToEven(200.0f / 3.0f, 2), "66.67"}, Case{RoundToEven(60.0f / 7.0f, 2), "8.57"},
          Case{60.0f, "60"}, Case{RoundToEven(0.625f, 2), "0.62"}, Case{7.5f, "7.5"},
          Case{167.0f / 6.0f, "27.83333"}, Case{0.0f, "0"}}) {
        EXPECT_EQ(ResultNumberText(c.value), c.text);
    }
    EXPECT_EQ(ResultNumberText(int32_t{2600}), "2600");
    EXPECT_EQ(ResultNumberText(int32_t{-5}), "-5");
}

}  // namespace
}  // namespace tessel
