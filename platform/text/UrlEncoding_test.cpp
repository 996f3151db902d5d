/*
 * These tests cover form encoding, form parsing, URL escaping, percent-decoding and the absolute
 * URI check. Expected texts are spelled out byte by byte, so a change in which characters are
 * escaped, or in the case of the hex digits, shows up at once.
 */
#include "platform/text/UrlEncoding.h"

#include <gtest/gtest.h>

namespace platform::text {
namespace {

TEST(UrlEncodingTest, FormEncode_FollowsTheFormRules) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"abcXYZ019", "abcXYZ019"},
        {"a b", "a+b"},
        {"a&b=c", "a%26b%3Dc"},
        {"1+1", "1%2B1"},
        {"*-._", "*-._"},
        {"~", "%7E"},
        {"é", "%C3%A9"},
        {"100%", "100%25"},
        {"", ""},
    };
    for (const auto& [text, encoded] : cases) {
        SCOPED_TRACE(text);
        // Each row is checked in both directions, so an encoding that cannot be reversed fails
        // even if it looks plausible. "é" shows that a character is escaped per UTF-8 byte, here
        // two of them.
        EXPECT_EQ(UrlEncoding::FormEncode(text), encoded);
        EXPECT_EQ(UrlEncoding::FormDecode(encoded), text);
    }
}

TEST(UrlEncodingTest, ParseFormBody_KeepsOrderDuplicatesAndEmptyValues) {
    FormFields fields = UrlEncoding::ParseFormBody("b=2&a=1&b=3&flag&empty=");
    // The repeated "b" must stay as two fields in their original positions, and "flag" without "="
    // reads the same as "empty=".
    EXPECT_EQ(fields, (FormFields{{"b", "2"}, {"a", "1"}, {"b", "3"}, {"flag", ""}, {"empty", ""}}));
    EXPECT_TRUE(UrlEncoding::ParseFormBody("").empty());
}

TEST(UrlEncodingTest, EscapeUri_EscapesUnsafeBytesAndKeepsStructureAndExistingEscapes) {
    EXPECT_EQ(UrlEncoding::EscapeUri("https://cdn.example/thumbs/My Video.png?x=1&y=a b"),
              "https://cdn.example/thumbs/My%20Video.png?x=1&y=a%20b");
    // The %20 already present must not turn into %2520.
    EXPECT_EQ(UrlEncoding::EscapeUri("file:///storage/a%20b.png"), "file:///storage/a%20b.png");
    EXPECT_EQ(UrlEncoding::EscapeUri("/p/ü"), "/p/%C3%BC");
}

TEST(UrlEncodingTest, MalformedEscapes_AreKeptAsWritten) {
    EXPECT_EQ(UrlEncoding::PercentDecode("50%"), "50%");
    // "%zz" has no hex digits and "%4" ends one digit short, so neither is decoded.
    EXPECT_EQ(UrlEncoding::PercentDecode("%zz%4"), "%zz%4");
    // PercentDecode leaves "+" alone, unlike FormDecode.
    EXPECT_EQ(UrlEncoding::PercentDecode("a%2Fb+c"), "a/b+c");
}

TEST(UrlEncodingTest, IsAbsoluteUri_NeedsASchemeAndAHostForWebAddresses) {
    struct Case {
        const char* text;
        bool absolute;
    };
    const Case cases[] = {
        {"https://img.example/a.jpg", true},
        {"http://127.0.0.1:8080/p?q=1", true},
        {"file:///storage/a.png", true},
        {"mailto:grete@example.org", true},
        {"", false},
        {"not an address", false},
        {"/relative/path.jpg", false},
        {"img.example/a.jpg", false},
        {"https://", false},
        {"https:/img.example/a.jpg", false},
        {"https://img.example/a b.jpg", false},
        {"1http://x", false},
        {"ht tp://x", false},
        {"https:", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UrlEncoding::IsAbsoluteUri(c.text), c.absolute);
    }
}

}  // namespace
}  // namespace platform::text
