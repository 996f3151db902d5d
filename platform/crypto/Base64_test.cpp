/*
 * Checks Base64 in both directions with the RFC's examples, every byte value and malformed text.
 */
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

namespace platform::crypto {
namespace {

// The prefixes of "foobar" go through each remainder of length by three twice, so both padding
// forms and the unpadded one are covered.
TEST(Base64Test, MatchesRfc4648BothWays) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [text, encoded] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Base64::Encode(ToBytes(text)), encoded);
        auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(ToText(*decoded), text);
    }
}

TEST(Base64Test, AllByteValuesRoundTripAndWhiteSpaceIsIgnored) {
    Bytes all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<uint8_t>(i));
    }
    std::string encoded = Base64::Encode(all);
    EXPECT_EQ(Base64::Decode(encoded), all);
    // The break falls between two groups, but Decode strips white space before grouping, so its
    // position does not matter.
    EXPECT_EQ(Base64::Decode(encoded.substr(0, 8) + "\r\n " + encoded.substr(8)), all);
}

TEST(Base64Test, MalformedTextGivesNothing) {
    // In order: wrong length, too much padding, a foreign character, leading padding, padding
    // inside the text, and nine characters instead of a multiple of four.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "=Zg=", "Zg==Zg==", "Zm9vYmFy="}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Base64::Decode(bad).has_value());
    }
}

}  // namespace
}  // namespace platform::crypto
