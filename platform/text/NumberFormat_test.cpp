#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/testing/LogCapture.h"

namespace platform::text {
namespace {

// The first member converts implicitly from the literal, so -1 becomes Int32 and prints eight
// hexadecimal digits, while int64_t{-1} prints sixteen.
struct Case {
    Number number;
    const char* format;
    const char* expected;
};

void ExpectAll(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        // All rows share the same assertion lines, so this trace is what tells a reader which row
        // failed.
        SCOPED_TRACE(std::string("format \"") + c.format + "\", expected \"" + c.expected + "\"");
        auto text = TryFormatNumber(c.number, c.format);
        // A row without a value ends ExpectAll here, before the dereference below, and later rows
        // are not run. A mere text mismatch lets the loop go on.
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.expected);
    }
}

TEST(NumberFormat, IntegerStandardFormats) {
    ExpectAll({
        {5, "D2", "05"},
        {-5, "D3", "-005"},
        {123, "D2", "123"},
        {0, "D", "0"},
        {std::numeric_limits<int64_t>::min(), "D", "-9223372036854775808"},
        {std::numeric_limits<uint64_t>::max(), "", "18446744073709551615"},
        {-42, "", "-42"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"},
        {int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
        {1234, "N", "1,234.00"},
        {1234567, "N0", "1,234,567"},
        {-1234, "N1", "-1,234.0"},
        {42, "F", "42.00"},
        {12345, "G3", "1.23E+04"},
        {5, "E2", "5.00E+000"},
        {3, "P0", "300 %"},
    });
}

// 0.1f with "F10" shows the early cut to seven digits: the stored value, about 0.10000000149,
// would otherwise end in 15. The 1e21 row is beyond the range of uint64_t.
TEST(NumberFormat, FixedNumberAndPercentRoundHalvesAwayFromZeroOnFifteenDigits) {
    ExpectAll({
        {1234.567, "N2", "1,234.57"},
        {1234.567, "N", "1,234.57"},
        {0.5, "N0", "1"},
        {-1234.5, "N1", "-1,234.5"},
        {1e21, "N0", "1,000,000,000,000,000,000,000"},
        {0.1234, "P", "12.34 %"},
        {0.1234, "P1", "12.3 %"},
        {-0.5, "P0", "-50 %"},
        {1.0, "P0", "100 %"},
        // 2.675 is stored as 2.67499999..., but its 15 significant digits end in 5.
        {2.675, "F2", "2.68"},
        {1.5, "F0", "2"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {-0.001, "F2", "0.00"},
        {1.0, "F", "1.00"},
        {0.0, "F3", "0.000"},
        {2.5f, "F0", "3"},
        {0.1f, "F10", "0.1000000000"},
        {1234567.0f, "N", "1,234,567.00"},
    });
}

// By default a double turns scientific at 1E+15, while the fifteen digits of 123456789012345 still
// print in full; at the small end 0.0001 stays fixed and 1E-05 does not. Under "R", 0.1 reads back
// from 15 digits but 1.0 / 3 needs 17.
TEST(NumberFormat, GeneralAndRoundTripForms) {
    ExpectAll({
        {0.1, "", "0.1"},
        {1.0 / 3, "", "0.333333333333333"},
        {1.0 / 3, "G", "0.333333333333333"},
        {100.0, "", "100"},
        {1e15, "", "1E+15"},
        {123456789012345.0, "", "123456789012345"},
        {123456789012345678.0, "", "1.23456789012346E+17"},
        {1e-5, "", "1E-05"},
        {0.0001, "", "0.0001"},
        {-0.0, "", "0"},
        {1234.5678, "G3", "1.23E+03"},
        {1234.5678, "g3", "1.23e+03"},
        {0.000123456, "G2", "0.00012"},
        {1.0 / 3, "G17", "0.33333333333333331"},
        {0.1, "R", "0.1"},
        {1.0 / 3, "R", "0.33333333333333331"},
        {1e23, "R", "1E+23"},
        // Floats: seven significant digits.
        {1.0f / 3, "", "0.3333333"},
        {0.1f, "", "0.1"},
        {100.0f, "", "100"},
        {123456789.0f, "", "1.234568E+08"},
        {16777216.0f, "", "1.677722E+07"},
        {1.1f, "G9", "1.10000002"},
        {0.1f, "R", "0.1"},
        {1.0f / 3, "R", "0.333333343"},
    });
}

TEST(NumberFormat, ScientificAndSpecialValues) {
    ExpectAll({
        {1234.5678, "E", "1.234568E+003"},
        {1234.5678, "e2", "1.23e+003"},
        {0.0, "E", "0.000000E+000"},
        {-0.00012, "E1", "-1.2E-004"},
        {std::numeric_limits<double>::quiet_NaN(), "", "NaN"},
        {std::numeric_limits<double>::infinity(), "F2", "Infinity"},
        {-std::numeric_limits<float>::infinity(), "0.00", "-Infinity"},
    });
}

// In "#,##0,," the two trailing commas divide by a million, so 1234567890 becomes 1234.56789 and
// prints as "1,235". The section is settled after rounding, which sends -0.001 to "zero", and an
// empty negative section falls back to the first one with a minus sign.
TEST(NumberFormat, CustomFormats) {
    ExpectAll({
        {1234.5678, "0.00", "1234.57"},
        {0.5, "0.##", "0.5"},
        {1.0, "0.##", "1"},
        {0.0, "0.##", "0"},
        {1.005, "0.##", "1.01"},
        {0.125, "0.00", "0.13"},
        {0.125f, "0.00", "0.13"},
        {66.66667f, "0.00", "66.67"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.001, "0.00", "0.00"},
        {0.5, "#.##", ".5"},
        {0, "#", ""},
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {-1234, "#,##0", "-1,234"},
        {1234.5, "#,##0.00", "1,234.50"},
        {1234567890, "#,##0,,", "1,235"},
        {7, "00", "07"},
        {123, "00", "123"},
        {3, "0", "3"},
        {0.1234, "0.0%", "12.3%"},
        {12345.0, "0.00E+00", "1.23E+04"},
        {0.00012, "0.0e0", "1.2e-4"},
        {5, "'#'0", "#5"},
        {5, "\\#0", "#5"},
        {5, "0 \"pts\"", "5 pts"},
        {1.5, "0.00;(0.00);zero", "1.50"},
        {-1.5, "0.00;(0.00);zero", "(1.50)"},
        {0.0, "0.00;(0.00);zero", "zero"},
        {-0.001, "0.0;(0.0);zero", "zero"},
        {-2, "0;;zero", "-2"},
    });
}

TEST(NumberFormat, FormatsThatDoNotFitTheNumberAreRejected) {
    EXPECT_FALSE(TryFormatNumber(1.5, "D2"));
    EXPECT_FALSE(TryFormatNumber(1.5f, "X"));
    EXPECT_FALSE(TryFormatNumber(3, "R"));
    EXPECT_FALSE(TryFormatNumber(3, "Q"));
    EXPECT_FALSE(TryFormatNumber(3.0, "Z2"));

    // Has to exist before FormatNumber runs, because the message is logged during that call.
    testing::LogCapture capture;
    EXPECT_EQ(FormatNumber(1.5, "D2"), "1.5");
    EXPECT_TRUE(capture.Contains("Invalid number format \"D2\""));
}

}  // namespace
}  // namespace platform::text
