/*
 * Pins the salted hash to known MD5 digests, then checks the exact comparison and the handling of
 * text outside ASCII.
 */
#include "toolkit/util/KFHashingUtility.h"

#include <gtest/gtest.h>

namespace Kettleforge::Utils {
namespace {

TEST(KFHashingUtility, IsTheUpperCaseMd5OfInputAndSaltAndChecksExactly) {
    // The "message " and "digest" row splits one known text across input and salt, which shows
    // that the two are joined with nothing between them.
    const struct {
        const char* input;
        const char* salt;
        const char* hash;
    } cases[] = {
        {"", "", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "", "900150983CD24FB0D6963F7D28E17F72"},
        {"message ", "digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "", "C3FCD3D76192E4007DFB496CCA67E13B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(KFHashingUtility::CreateHash(c.input, c.salt), c.hash);
        EXPECT_TRUE(KFHashingUtility::CheckHash(c.hash, c.input, c.salt));
    }
    EXPECT_FALSE(KFHashingUtility::CheckHash("900150983cd24fb0d6963f7d28e17f72", "abc", ""));
    // "ab" and "c!" join to "abc!", which is not the "abc" behind this hash.
    EXPECT_FALSE(KFHashingUtility::CheckHash("900150983CD24FB0D6963F7D28E17F72", "ab", "c!"));
    // The two bytes C3 A9 form one character, so they become a single '?' and not two.
    EXPECT_EQ(KFHashingUtility::CreateHash("caf\xC3\xA9", ""), KFHashingUtility::CreateHash("caf?", ""))
        << "a character outside ASCII hashes as '?'";
}

}  // namespace
}  // namespace Kettleforge::Utils
