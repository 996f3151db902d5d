/*
 * Checks that random values differ between calls, that identifiers have the right text form, and
 * that clearing a secret empties it.
 */
#include "platform/crypto/SecureRandom.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace platform::crypto {
namespace {

TEST(SecureRandomTest, BytesAndIdentifiersAreFreshEachTime) {
    EXPECT_EQ(SecureRandom::RandomBytes(16).size(), 16u);
    // Two 16-byte draws match by chance once in 2^128, so equality means a broken generator.
    EXPECT_NE(SecureRandom::RandomBytes(16), SecureRandom::RandomBytes(16));
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(SecureRandom::NewGuid().ToString());
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(SecureRandomTest, GuidTextIsVersion4InTheUsualByteOrder) {
    Guid guid = SecureRandom::NewGuid();
    // The third group must start with 4, the version, and the fourth with 8, 9, a or b, since the
    // variant fixes its top two bits to 10.
    EXPECT_TRUE(std::regex_match(
        guid.ToString(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << guid.ToString();

    std::array<uint8_t, 16> bytes{};
    // Each byte holds its own index, so the text shows the order directly: the first three groups
    // are reversed and the rest run straight.
    for (int i = 0; i < 16; ++i) {
        bytes[i] = static_cast<uint8_t>(i);
    }
    EXPECT_EQ(Guid::FromBytes(bytes).ToString(), "03020100-0504-0706-0809-0a0b0c0d0e0f");
    EXPECT_TRUE(Guid{}.IsEmpty());
}

TEST(SecureRandomTest, SecretBytesAreWipedOnClear) {
    Bytes key = SecureRandom::RandomBytes(32);
    SecureClear(key);
    EXPECT_TRUE(key.empty());
    std::string password = "hunter2";
    SecureClear(password);
    EXPECT_TRUE(password.empty());
}

}  // namespace
}  // namespace platform::crypto
