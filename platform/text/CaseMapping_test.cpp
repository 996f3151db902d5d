/*
 * Checks casing under the root and named locales, then comparison ignoring case, directly and
 * through the function objects that key a map and an unordered map.
 */
#include "platform/text/CaseMapping.h"

#include <gtest/gtest.h>

#include <map>
#include <unordered_map>

namespace platform::text {
namespace {

TEST(CaseMapping, InvariantAndLocaleCasing) {
    EXPECT_EQ(ToUpperInvariant("hello wörld 42"), "HELLO WÖRLD 42");
    EXPECT_EQ(ToUpperInvariant("straße"), "STRASSE");
    EXPECT_EQ(ToLowerInvariant("ÀÉÎ Ok"), "àéî ok");
    // The same word under three locales: only Turkish turns "i" into the dotted capital, so a
    // casing that used the wrong locale shows here.
    EXPECT_EQ(ToUpperInvariant("istanbul"), "ISTANBUL");
    EXPECT_EQ(ToUpper("istanbul", "tr"), "İSTANBUL");
    EXPECT_EQ(ToLower("IRMAK", "tr-TR"), "ırmak");
    EXPECT_EQ(ToUpper("istanbul", "en"), "ISTANBUL");
    EXPECT_EQ(ToUpperInvariant(""), "");
    EXPECT_EQ(ToUpperInvariant("a\xFF"), "A\xEF\xBF\xBD");  // malformed byte becomes U+FFFD
}

TEST(CaseMapping, ComparisonIgnoringCase) {
    EXPECT_TRUE(EqualsIgnoreCase("Hello", "hELLO"));
    EXPECT_TRUE(EqualsIgnoreCase("straße", "STRASSE"));
    EXPECT_TRUE(EqualsIgnoreCase("ÉCOLE", "école"));
    EXPECT_FALSE(EqualsIgnoreCase("abc", "abcd"));
    EXPECT_FALSE(EqualsIgnoreCase("a", "b"));
    EXPECT_LT(CompareIgnoreCase("apple", "Banana"), 0);
    EXPECT_GT(CompareIgnoreCase("Zebra", "apple"), 0);
    EXPECT_EQ(CompareIgnoreCase("MiXeD", "mixed"), 0);

    std::map<std::string, int, IgnoreCaseLess> sorted{{"Key", 1}};
    EXPECT_EQ(sorted.count("KEY"), 1u);
    // The lookups succeed only if hash and equality agree: "Straße", "STRASSE" and "strasse" all
    // fold to "strasse" before hashing.
    std::unordered_map<std::string, int, IgnoreCaseHash, IgnoreCaseEqual> hashed{{"Straße", 2}};
    EXPECT_EQ(hashed.count("STRASSE"), 1u);
    EXPECT_EQ(hashed.count("strasse"), 1u);
}

}  // namespace
}  // namespace platform::text
