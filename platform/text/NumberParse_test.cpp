/*
 * These tests pin down the accepted grammar and the range limits of the integer and floating-point
 * parsers. Accepted texts are compared with exact values, and refused texts must come back as an
 * empty optional rather than as zero or a clamped limit. Table-driven loops attach the current
 * text to a failure through SCOPED_TRACE, so one bad row can be identified while the remaining
 * rows still run.
 */
#include "platform/text/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace platform::text {
namespace {

TEST(NumberParse, IntegersAllowWhiteSpaceAndOneSign) {
    struct Case {
        const char* text;
        int32_t value;
    };
    for (const Case& c :
         {Case{"42", 42}, Case{"  -42  ", -42}, Case{"+7", 7}, Case{"\t12\r\n", 12},
          Case{"-2147483648", std::numeric_limits<int32_t>::min()},
          Case{"2147483647", std::numeric_limits<int32_t>::max()}, Case{"007", 7}, Case{"-0", 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TryParseInt32(c.text), c.value);
    }
    // The refusals cover both sides of the range by one (2147483648 and -2147483649), a number too
    // long for 64 bits, and texts whose valid prefix must not be taken alone, such as "12abc" or
    // "4 2". Group separators are refused here although the default floating style accepts them.
    for (const char* bad : {"", " ", "+", "--1", "2147483648", "-2147483649", "1.0", "1e3", "4 2", "0x10",
                            "1,000", "12abc", "\xD9\xA3", "99999999999999999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TryParseInt32(bad).has_value());
    }
}

TEST(NumberParse, WideAndUnsignedRanges) {
    EXPECT_EQ(TryParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(TryParseInt64("9223372036854775808"));
    EXPECT_EQ(TryParseUInt64(" 18446744073709551615 "), std::numeric_limits<uint64_t>::max());
    EXPECT_FALSE(TryParseUInt64("18446744073709551616"));
    // A minus sign is not refused as such for unsigned types: "-0" is in range, while "-1" in the
    // next line is not.
    EXPECT_EQ(TryParseUInt64("-0"), 0u);
    EXPECT_FALSE(TryParseUInt64("-1"));
    EXPECT_EQ(TryParseUInt32("4294967295"), 4294967295u);
    EXPECT_FALSE(TryParseUInt32("4294967296"));
}

TEST(NumberParse, FloatingTexts) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case& c :
         {Case{"3.14", 3.14}, Case{" -0.5 ", -0.5}, Case{".5", 0.5}, Case{"5.", 5.0}, Case{"1e3", 1000},
          Case{"1E-3", 0.001}, Case{"+2.5e+2", 250}, Case{"1,234.5", 1234.5}, Case{"0.1", 0.1},
          Case{"1e-400", 0.0}, Case{"000123.4500", 123.45}}) {
        SCOPED_TRACE(c.text);
        // The comparison is exact, without a tolerance, so a parser that is off by one unit in the
        // last place fails on texts such as "0.1".
        EXPECT_EQ(TryParseDouble(c.text), c.value);
    }
    // Overflow and underflow differ: "1e400" is refused, while "1e-400" in the table above gives
    // 0. ",5" fails because a separator needs a digit before it.
    for (const char* bad : {"", ".", "e5", "1e", "1e+", "1.2.3", ",5", "1e400", "-1e400", "0x1p3", "inf",
                            "1 000", "1.5f", "1..5"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TryParseDouble(bad).has_value());
    }
    EXPECT_FALSE(TryParseDouble("1,5", FloatStyle::Float));
    EXPECT_EQ(TryParseDouble("1,5"), 15.0);  // group separators, as the invariant culture reads them
}

TEST(NumberParse, SpecialValuesAndSinglePrecision) {
    // NaN compares unequal to itself, so EXPECT_EQ cannot be used here.
    EXPECT_TRUE(std::isnan(*TryParseDouble("NaN")));
    EXPECT_EQ(TryParseDouble(" infinity "), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TryParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(TryParseFloat("0.1"), 0.1f);
    EXPECT_EQ(TryParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
    EXPECT_FALSE(TryParseFloat("3.5e38"));
    EXPECT_EQ(TryParseFloat("1e-50"), 0.0f);
    // Negative zero equals positive zero in a comparison, so only signbit shows that the sign
    // survives underflow.
    EXPECT_TRUE(std::signbit(*TryParseFloat("-1e-50")));
}

}  // namespace
}  // namespace platform::text
