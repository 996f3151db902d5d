/*
 * Checks the cipher against published vectors, against its own inverse, against bad input and
 * against the openssl command. The first three tests share the key, IV and plaintext constants
 * below, while the last draws a fresh key and IV. Together they cover both padding modes.
 */
#include "platform/crypto/Aes256Cbc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/crypto/SecureRandom.h"
#include "platform/testing/TempDir.h"

namespace platform::crypto {
namespace {

// NIST SP 800-38A, F.2.5 / F.2.6 (CBC-AES256).
const Bytes kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
// Four whole blocks, 64 bytes, so the data can also be encrypted without padding.
const Bytes kPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const Bytes kCipher = FromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

// The published ciphertext has no padding block, so padding is off in both directions; PKCS#7
// would add 16 bytes and break the comparison.
TEST(Aes256CbcTest, MatchesThePublishedVectorsBothWays) {
    auto sealed = Aes256Cbc::Encrypt(kKey, kIv, kPlain, Aes256Cbc::Padding::None);
    ASSERT_TRUE(sealed) << sealed.error;
    EXPECT_EQ(ToHex(sealed.bytes), ToHex(kCipher));

    auto opened = Aes256Cbc::Decrypt(kKey, kIv, kCipher, Aes256Cbc::Padding::None);
    ASSERT_TRUE(opened) << opened.error;
    EXPECT_EQ(opened.bytes, kPlain);
}

TEST(Aes256CbcTest, Pkcs7PadsToTheNextBlockAndRoundTrips) {
    // The lengths sit on and around block edges. None may exceed the 64 bytes of kPlain, since the
    // copy below reads from it.
    for (size_t length : {0u, 1u, 15u, 16u, 17u, 64u}) {
        SCOPED_TRACE(length);
        Bytes plain(kPlain.begin(), kPlain.begin() + static_cast<long>(std::min<size_t>(length, 64)));
        auto sealed = Aes256Cbc::Encrypt(kKey, kIv, plain);
        ASSERT_TRUE(sealed);
        // Padding is added even to whole blocks: 0 gives 16, 15 gives 16, 16 gives 32 and 64 gives
        // 80.
        EXPECT_EQ(sealed.bytes.size(), (length / 16 + 1) * 16);
        auto opened = Aes256Cbc::Decrypt(kKey, kIv, sealed.bytes);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened.bytes, plain);
    }
    // A full-block plaintext keeps the published blocks in front of the padding block.
    auto sealed = Aes256Cbc::Encrypt(kKey, kIv, kPlain);
    // CBC output for a block depends only on that block and the ones before it, so the extra
    // padding block leaves the first 64 bytes unchanged.
    EXPECT_EQ(ToHex(Bytes(sealed.bytes.begin(), sealed.bytes.begin() + 64)), ToHex(kCipher));
}

TEST(Aes256CbcTest, WrongKeyAndBadInputsFailWithAReason) {
    auto sealed = Aes256Cbc::Encrypt(kKey, kIv, ToBytes("[{\"Name\":\"Travel\"}]"));
    Bytes otherKey = kKey;
    // Changing one byte keeps the key at 32 bytes, so the size check passes and the failure has to
    // come from the decrypted data.
    otherKey[0] ^= 0x55;
    auto wrong = Aes256Cbc::Decrypt(otherKey, kIv, sealed.bytes);
    // A wrong key almost always shows as bad padding; in the rare other case the text is garbage.
    if (!wrong) {
        EXPECT_EQ(wrong.error, "Padding is invalid and cannot be removed");
    } else {
        EXPECT_NE(ToText(wrong.bytes), "[{\"Name\":\"Travel\"}]");
    }

    // In order: ciphertext that is not whole blocks, a 16-byte key, an 8-byte IV, and a partial
    // block with padding off. The first three are refused before any cipher runs, the last by the
    // final step.
    EXPECT_FALSE(Aes256Cbc::Decrypt(kKey, kIv, Bytes(10, 1)));
    EXPECT_FALSE(Aes256Cbc::Encrypt(Bytes(16, 1), kIv, kPlain));
    EXPECT_FALSE(Aes256Cbc::Encrypt(kKey, Bytes(8, 1), kPlain));
    EXPECT_FALSE(Aes256Cbc::Encrypt(kKey, kIv, Bytes(10, 1), Aes256Cbc::Padding::None));
}

// Interoperability check, skipped where the command is absent. The tool gets the raw key and IV in
// hexadecimal instead of a password, so its output is bare ciphertext with PKCS#7 padding, which
// is what Decrypt expects by default.
TEST(Aes256CbcTest, OpensTextSealedByTheOpenSslCommandLineTool) {
    if (std::system("openssl version > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "openssl command not installed";
    }
    testing::TempDir dir;
    const std::string text = "Grüße from the backup catalogue: [{\"Name\":\"Swiss Alps\"}]";
    dir.Write("plain.txt", text);
    Bytes key = SecureRandom::RandomBytes(32);
    Bytes iv = SecureRandom::RandomBytes(16);
    std::string command = "openssl enc -aes-256-cbc -K " + ToHex(key) + " -iv " + ToHex(iv) + " -in " +
                          dir.File("plain.txt") + " -out " + dir.File("sealed.bin");
    ASSERT_EQ(std::system(command.c_str()), 0);

    auto opened = Aes256Cbc::Decrypt(key, iv, ToBytes(dir.Read("sealed.bin")));

    ASSERT_TRUE(opened) << opened.error;
    EXPECT_EQ(ToText(opened.bytes), text);
}

}  // namespace
}  // namespace platform::crypto
