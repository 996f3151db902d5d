#include "platform/text/Utf8Encoding.h"

#include <gtest/gtest.h>

namespace platform::text {
namespace {

TEST(Utf8Encoding, AppendsEachSequenceLengthAtItsBoundaries) {
    struct Case {
        char32_t codePoint;
        std::string bytes;
    };
    const Case cases[] = {
        {0x00, std::string(1, '\0')},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        std::string out = "x";
        AppendUtf8(out, c.codePoint);
        EXPECT_EQ(out, "x" + c.bytes) << std::hex << static_cast<uint32_t>(c.codePoint);
    }
}

TEST(Utf8Encoding, JoinsSurrogatePairsAndReplacesLoneSurrogates) {
    EXPECT_EQ(Utf16ToUtf8(u"a\u00E9\u20AC"), "a\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(Utf16ToUtf8(u"\xD83D\xDE00"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD83D, u'a'}),
              "\xEF\xBF\xBD"
              "a");
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xDE00, 0xD83D}), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(Utf16ToUtf8(u""), "");
}

TEST(Utf8Encoding, DecodesCodePointsAndReplacesEachBrokenByte) {
    struct Case {
        std::string bytes;
        std::u32string codePoints;
    };
    const Case cases[] = {
        {"", U""},
        {"a\n71%", U"a\n71%"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u00E9\u20AC\U0001F600"},
        {"a\xFF!", U"a\uFFFD!"},                  // a byte that starts nothing
        {"\xE2\x82", U"\uFFFD\uFFFD"},            // cut short at the end
        {"\xC3(", U"\uFFFD("},                    // a lead without its follower
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // an overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Utf8ToUtf32(c.bytes), c.codePoints);
    }
}

}  // namespace
}  // namespace platform::text
