/*
 * Checks reading of colours in their hex forms and by name, the refusal of near misses, and
 * writing, including the rounding and clamping of floating-point channels.
 */
#include "platform/text/HtmlColor.h"

#include <gtest/gtest.h>

namespace platform::text {
namespace {

TEST(HtmlColor, ParsesHexFormsAndNames) {
    struct Case {
        const char* text;
        Color32 color;
    };
    // The short forms show the doubling: in "#F808" both 8s become 0x88, which is 136, the last
    // one as alpha.
    for (const Case& c : {
             Case{"#FF8000", {255, 128, 0, 255}},
             Case{"#ff800080", {255, 128, 0, 128}},
             Case{"#F80", {255, 136, 0, 255}},
             Case{"#F808", {255, 136, 0, 136}},
             Case{"#2E88E8", {0x2E, 0x88, 0xE8, 255}},
             Case{"red", {255, 0, 0, 255}},
             Case{"DarkBlue", {0, 0, 160, 255}},
             Case{"lightblue", {173, 216, 230, 255}},
             Case{"grey", {128, 128, 128, 255}},
             Case{"orange", {255, 165, 0, 255}},
             Case{"aqua", {0, 255, 255, 255}},
         }) {
        SCOPED_TRACE(c.text);
        auto parsed = TryParseHtmlColor32(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.color);
    }
    // Each text breaks one rule: a missing '#', a length of five or seven digits, a letter beyond
    // F, or a space. "#FF00 0" has a valid length, so only the digit check can refuse it.
    for (const char* bad :
         {"", "#", "FF0000", "#12345", "#1234567", "#GG0000", "#FF00 0", "reddish", " red"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(TryParseHtmlColor(bad).has_value());
    }
    auto half = TryParseHtmlColor("#00000080");
    ASSERT_TRUE(half.has_value());
    EXPECT_FLOAT_EQ(half->a, 128 / 255.0f);
}

TEST(HtmlColor, WritesUpperCaseHexWithoutHash) {
    EXPECT_EQ(ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");  // 127.5 rounds to the even 128
    // 0.25 * 255 is 63.75, which rounds to 64, or 0x40.
    EXPECT_EQ(ToHtmlStringRGBA(Color(0, 0, 1, 0.25f)), "0000FF40");
    // 2 and -1 are clamped to the ends of the range, giving FF and 00.
    EXPECT_EQ(ToHtmlStringRGB(Color(2, -1, 0.5f)), "FF0080");
    EXPECT_EQ(ToHtmlStringRGBA(*TryParseHtmlColor("#12ab34cd")), "12AB34CD");
    EXPECT_EQ(ToHtmlStringRGB(Color32(10, 11, 12)), "0A0B0C");
}

}  // namespace
}  // namespace platform::text
