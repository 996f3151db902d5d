/*
 * Compares the digests and HMAC with published values, written as hexadecimal text so that a
 * mismatch is readable.
 */
#include "platform/crypto/Digest.h"

#include <gtest/gtest.h>

namespace platform::crypto {
namespace {

TEST(DigestTest, Md5MatchesRfc1321) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ToHex(Digest::Md5(text)), hex);
    }
    // The same digest in upper case, which checks the flag of ToHex rather than the hash.
    EXPECT_EQ(ToHex(Digest::Md5("abc"), true), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(DigestTest, ShaFamilyMatchesPublishedVectors) {
    EXPECT_EQ(ToHex(Digest::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(Digest::Sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // RFC 4231 test case 2
    EXPECT_EQ(ToHex(Digest::HmacSha256(ToBytes("Jefe"), ToBytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

}  // namespace
}  // namespace platform::crypto
