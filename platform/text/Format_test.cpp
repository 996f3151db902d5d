/*
 * Checks composite formatting from placeholder parsing down to the number formats, then the
 * malformed texts, which TryFormat refuses and Format logs and returns unchanged. Two enums, one
 * with a name table and one without, cover both ways an enum argument prints.
 */
#include "platform/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/testing/LogCapture.h"

namespace {
enum class Mood : int32_t { Calm = 0, Happy = 1 };
enum class Plain { A = 4 };
}  // namespace

template <>
struct platform::EnumNames<Mood> {
    static constexpr platform::EnumEntry<Mood> entries[] = {{Mood::Calm, "Calm"}, {Mood::Happy, "Happy"}};
};

namespace platform::text {
namespace {

TEST(Format, IndexedPlaceholdersWithNumberFormats) {
    EXPECT_EQ(Format("{0:D2}:{1:D2}", 5, 7), "05:07");
    EXPECT_EQ(Format("{0:D3}:{1:D2}", 125, 3), "125:03");
    // "0" and "00" are custom formats, where the zeros give the least number of digits.
    EXPECT_EQ(Format("{0:0}:{1:00}", 3, 5), "3:05");
    EXPECT_EQ(Format("{1} {0} {1}", "a", std::string("b")), "b a b");
    EXPECT_EQ(
        Format("Meshed Area: {0} sq meters of {1}", FormatNumber(12.5f, "0.00"), FormatNumber(20.0f, "0.00")),
        "Meshed Area: 12.50 sq meters of 20.00");
    EXPECT_EQ(Format("{0:N2} / {1:P1}", 1234.567, 0.1234), "1,234.57 / 12.3 %");
    // The argument stays a float, so seven digits are shown; as a double it would show more.
    EXPECT_EQ(Format("{0}", 1.0f / 3), "0.3333333");
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
}

TEST(Format, BracesAlignmentAndNonNumbers) {
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0,6:F1}]", 3.14159), "[   3.1]");
    EXPECT_EQ(Format("[{0,2}]", "long"), "[long]");
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0}{1}", 'x', 'y'), "xy");
    EXPECT_EQ(Format("{0:D2}", "text ignores specs"), "text ignores specs");
    // Mood 7 has no entry and Plain has no table, so both fall back to their numbers.
    EXPECT_EQ(Format("{0} {0:D} {1} {2}", Mood::Happy, static_cast<Mood>(7), Plain::A), "Happy 1 7 4");
}

TEST(Format, MalformedTextsAreReportedNotGuessed) {
    // One argument is passed each time, so "{0} {1}" fails for want of a second, "{0:Q}" for its
    // unknown letter and "x { 0}" for the space before the index.
    for (const char* bad : {"{0} {1}", "{0", "}", "{a}", "{0:Q}", "{0,}", "{-1}", "x { 0}"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TryFormat(bad, 1).has_value());
    }
    testing::LogCapture capture;
    EXPECT_EQ(Format("{0}:{1:D2}", 3), "{0}:{1:D2}");
    EXPECT_TRUE(capture.Contains("Invalid format text \"{0}:{1:D2}\" for 1 argument(s)"));
}

}  // namespace
}  // namespace platform::text
