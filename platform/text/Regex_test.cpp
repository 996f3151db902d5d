/*
 * These tests fix the observable contract of Regex: match order, group contents, byte offsets,
 * Unicode classes, anchoring and the exception for a malformed pattern.
 */
#include "platform/text/Regex.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform::text {
namespace {

TEST(RegexTest, EveryMatchInOrderWithItsGroups) {
    Regex labels(R"((\d+\.\d+)\t(\d+\.\d+)\t(.+))");
    auto matches = labels.Matches("0.5\t2.0\tone\r\nnoise\n2.0\t3.25\ttwo words\n");
    ASSERT_EQ(matches.size(), 2u);
    // The carriage return belongs to the last group, because only a line feed stops the dot.
    EXPECT_EQ(matches[0].groups, (std::vector<std::string>{"0.5\t2.0\tone\r", "0.5", "2.0", "one\r"}));
    EXPECT_EQ(matches[1].groups[3], "two words");
    // The first line takes 13 bytes with its CR and LF, and "noise" with its LF takes 6, so the
    // second match starts at 19.
    EXPECT_EQ(matches[1].offset, 19u);
}

TEST(RegexTest, WordClassesCoverEveryScriptAndFullMatchIsAnchored) {
    Regex word(R"(^\w+$)");
    EXPECT_TRUE(word.IsMatch("Ünïcødé"));
    EXPECT_TRUE(word.IsMatch("漢字"));
    EXPECT_FALSE(word.IsMatch("two words"));
    Regex alternatives("a|ab");
    EXPECT_TRUE(alternatives.FullMatch("ab"));
    EXPECT_FALSE(alternatives.FullMatch("abc"));
    // The empty matches are at offsets 0, 1 and 2, the last one being at the end of the text.
    EXPECT_EQ(Regex("x*").Matches("ab").size(), 3u) << "empty matches advance";
}

TEST(RegexTest, AMalformedPatternIsRefused) {
    EXPECT_THROW(Regex("(unclosed"), std::invalid_argument);
}

}  // namespace
}  // namespace platform::text
