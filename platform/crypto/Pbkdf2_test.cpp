/*
 * Checks the HMAC-SHA1 derivation against published vectors, then how key length affects the
 * result and which parameters are refused.
 */
#include "platform/crypto/Pbkdf2.h"

#include <gtest/gtest.h>

namespace platform::crypto {
namespace {

TEST(Pbkdf2Test, HmacSha1MatchesRfc6070) {
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
        size_t length;
        std::string key;
    };
    // The 25-byte key needs more than one 20-byte SHA-1 block. The last case has zero bytes inside
    // password and salt, so the strings get explicit lengths 9 and 5; without them they would end
    // at the zero.
    const std::vector<Case> cases = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto key = Pbkdf2::HmacSha1(ToBytes(c.password), ToBytes(c.salt), c.iterations, c.length);
        ASSERT_TRUE(key) << key.error;
        EXPECT_EQ(ToHex(key.bytes), c.key);
    }
}

// PBKDF2 computes each block separately, so a 32-byte key is the full first block plus 12 bytes of
// the second, and its first 20 bytes equal the shorter key.
TEST(Pbkdf2Test, LongerKeysExtendTheFirstBlockAndBadParametersFail) {
    auto key32 = Pbkdf2::HmacSha1(ToBytes("secret"), ToBytes("SALTWORD"), 1000, 32);
    auto key20 = Pbkdf2::HmacSha1(ToBytes("secret"), ToBytes("SALTWORD"), 1000, 20);
    ASSERT_TRUE(key32 && key20);
    EXPECT_EQ(Bytes(key32.bytes.begin(), key32.bytes.begin() + 20), key20.bytes);

    EXPECT_FALSE(Pbkdf2::HmacSha1(ToBytes("secret"), ToBytes("salt"), 0, 32));
    EXPECT_FALSE(Pbkdf2::HmacSha1(ToBytes("secret"), ToBytes("salt"), 1000, 0));
}

}  // namespace
}  // namespace platform::crypto
