/*
 * Checks sealing and opening against each other and against the openssl command-line tool, so that
 * a mistake made the same way in both directions still shows. The fixture supplies a device, a
 * temporary folder and the key as OpenSSL derives it; the tests seal with one side and open with
 * the other, feed in malformed lists and search the log for secrets. They need an openssl with the
 * kdf command on the path and a salt in the configuration.
 */
#include "content/catalogue/ContentHelper.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "app/AppConfig.h"
#include "platform/core/Device.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"

namespace tessel {
namespace {

using platform::crypto::Bytes;

// Has to stay free of spaces and shell characters, because OpenSslKey places it unquoted in a
// command line.
const std::string kSecret = "Q7aKcPz0gLqV2rMyYd1hAoI0pEqGj9lI7pXmYj7bTvBr6XbE";
// The Ä takes two bytes in UTF-8, so the comparisons also notice text damaged by a wrong encoding.
const std::string kList =
    R"([{"public_token": "3144f328", "name": "Travel", "contents": [{"name": "Ä Tour"}]}])";

// Runs a command and gives its standard output; fails the test when it exits with an error.
std::string RunCommand(const std::string& command) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) {
        output.append(buffer.data(), read);
    }
    // Closing by hand is the way to see the exit status; release() gives up the stream first, so
    // the deleter does not close it a second time.
    int status = pclose(pipe.release());
    EXPECT_EQ(status, 0) << command;
    return output;
}

std::string Trim(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

struct ContentHelperTest : ::testing::Test {
    // Without a current device ContentHelper::Salt() is empty and sealing fails, so the fixture
    // holds one for the length of a test.
    platform::Device device;
    platform::testing::TempDir dir{"sealed"};

    std::string Salt() { return AppConfig::Current().GetString("catalogue.contentListSalt"); }

    // The key as OpenSSL derives it, as hex without separators.
    std::string OpenSslKey(const std::string& secret) {
        std::string hex =
            Trim(RunCommand("openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:" + secret +
                            " -kdfopt salt:" + Salt() + " -kdfopt iter:1000 PBKDF2"));
        std::string plain;
        // openssl kdf prints byte pairs split by colons, such as AB:CD, while -K wants the plain
        // digits ABCD.
        for (char c : hex) {
            if (c != ':') {
                plain += c;
            }
        }
        return plain;
    }
};

TEST_F(ContentHelperTest, SealedListOpensAgainAndEachSealingDiffers) {
    auto first = ContentHelper::EncryptStringAES(kList, kSecret);
    auto second = ContentHelper::EncryptStringAES(kList, kSecret);
    ASSERT_TRUE(first) << first.error;
    ASSERT_TRUE(second);
    EXPECT_NE(first.text, second.text) << "a fresh vector each time";
    auto opened = ContentHelper::ReadContent(first.text, kSecret);
    ASSERT_TRUE(opened) << opened.error;
    EXPECT_EQ(opened.text, kList);

    auto raw = platform::crypto::Base64::Decode(first.text);
    ASSERT_TRUE(raw);
    EXPECT_EQ((Bytes{(*raw)[0], (*raw)[1], (*raw)[2], (*raw)[3]}), (Bytes{16, 0, 0, 0}));
}

TEST_F(ContentHelperTest, BadInputFailsWithItsOwnError) {
    // Joins the given first bytes and some filler, in valid Base64 so that the case gets as far as
    // ReadByteArray.
    auto withTail = [](std::initializer_list<uint8_t> head, size_t extra) {
        Bytes bytes(head);
        bytes.resize(bytes.size() + extra, 0xAB);
        return platform::crypto::Base64::Encode(bytes);
    };
    struct Case {
        std::string cipherText;
        std::string secret;
        std::string error;
    };
    // The prefix {16, 0, 0, 0} claims 16 bytes where 10 are left; {1, 2} is too short to hold a
    // length; four FF bytes read as -1; FF FF FF 7F reads as 2147483647 with 4 bytes left. "abc"
    // is never decoded, since the empty secret is found first.
    const Case cases[] = {
        {"", kSecret, "Value cannot be null or empty: cipherText"},
        {"abc", "", "Value cannot be null or empty: sharedSecret"},
        {withTail({16, 0, 0, 0}, 10), kSecret, "Did not read byte array properly"},
        {withTail({1, 2}, 0), kSecret, "Stream did not contain properly formatted byte array"},
        {withTail({0xFF, 0xFF, 0xFF, 0xFF}, 40), kSecret, "Did not read byte array properly"},
        {withTail({0xFF, 0xFF, 0xFF, 0x7F}, 4), kSecret, "Did not read byte array properly"},
        {"not base64!", kSecret, "The input is not a valid Base-64 string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        auto result = ContentHelper::ReadContent(c.cipherText, c.secret);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, c.error);
    }
    EXPECT_EQ(ContentHelper::EncryptStringAES("", kSecret).error, "Value cannot be null or empty: plainText");

    auto sealed = ContentHelper::EncryptStringAES(kList, kSecret);
    // Without a message check, about one wrong key in 256 still ends in valid padding; it never gives
    // the list back.
    for (int i = 0; i < 8; ++i) {
        auto wrongKey = ContentHelper::ReadContent(sealed.text, kSecret + std::to_string(i));
        EXPECT_NE(wrongKey.text, kList);
        // Either outcome is accepted, as long as the flag and the error text agree.
        EXPECT_EQ(wrongKey.ok, wrongKey.error.empty());
    }
}

TEST_F(ContentHelperTest, SecretsAndSaltNeverReachTheLog) {
    platform::testing::LogCapture log;
    auto sealed = ContentHelper::EncryptStringAES(kList, kSecret);
    ContentHelper::ReadContent(sealed.text, kSecret + "wrong");
    AppConfig::Current().Describe();
    for (const auto& line : log.Texts()) {
        EXPECT_EQ(line.find(kSecret), std::string::npos);
        EXPECT_EQ(line.find(Salt()), std::string::npos);
    }
    std::string described = AppConfig::Current().Describe();
    EXPECT_EQ(described.find(AppConfig::Current().GetString("catalogue.backupSharedSecret")),
              std::string::npos);
    // Searching for an empty text gives 0 rather than npos, so this check also fails when the salt
    // setting is empty.
    EXPECT_EQ(described.find(Salt()), std::string::npos);
}

TEST_F(ContentHelperTest, ListsSealedByOpenSslOpenAndOursOpenWithOpenSsl) {
    std::string key = OpenSslKey(kSecret);
    // 32 key bytes make 64 hex digits; any other size means openssl gave no usable key, and the
    // steps below would fail for a misleading reason.
    ASSERT_EQ(key.size(), 64u);

    // OpenSSL seals; we frame the length, vector and ciphertext and open the list.
    Bytes iv = platform::crypto::SecureRandom::RandomBytes(16);
    std::string ivHex = platform::crypto::ToHex(iv);
    dir.Write("plain.json", kList);
    // With the key and vector given outright, openssl derives nothing and writes bare ciphertext,
    // which is why the length and vector are put in front by hand.
    RunCommand("openssl enc -aes-256-cbc -K " + key + " -iv " + ivHex + " -in " + dir.File("plain.json") +
               " -out " + dir.File("cipher.bin"));
    std::string cipher = dir.Read("cipher.bin");
    Bytes framed{16, 0, 0, 0};
    framed.insert(framed.end(), iv.begin(), iv.end());
    framed.insert(framed.end(), cipher.begin(), cipher.end());
    dir.Write("framed.bin", framed);
    std::string sealedByOpenSsl = Trim(RunCommand("openssl base64 -A -in " + dir.File("framed.bin")));
    auto opened = ContentHelper::ReadContent(sealedByOpenSsl, kSecret);
    ASSERT_TRUE(opened) << opened.error;
    EXPECT_EQ(opened.text, kList);

    // We seal; OpenSSL decodes and deciphers.
    auto ours = ContentHelper::EncryptStringAES(kList, kSecret);
    ASSERT_TRUE(ours);
    dir.Write("ours.txt", ours.text);
    RunCommand("openssl base64 -d -A -in " + dir.File("ours.txt") + " -out " + dir.File("ours.bin"));
    std::string bytes = dir.Read("ours.bin");
    // 4 length bytes and 16 vector bytes come first, so the ciphertext starts at 20 and something
    // must follow there.
    ASSERT_GT(bytes.size(), 20u);
    std::string ourIv = platform::crypto::ToHex(Bytes(reinterpret_cast<const uint8_t*>(bytes.data()) + 4,
                                                      reinterpret_cast<const uint8_t*>(bytes.data()) + 20));
    dir.Write("ours-cipher.bin", bytes.substr(20));
    std::string plain = RunCommand("openssl enc -d -aes-256-cbc -K " + key + " -iv " + ourIv + " -in " +
                                   dir.File("ours-cipher.bin"));
    EXPECT_EQ(plain, kList);
}

TEST_F(ContentHelperTest, ByteOrderMarkPicksTheTextEncoding) {
    std::string key = OpenSslKey(kSecret);
    // Any 16 bytes would do, as the vector is framed next to the ciphertext it was used for.
    Bytes iv(16, 7);
    // "[]" in UTF-16 little-endian with its mark.
    dir.Write("utf16.json", Bytes{0xFF, 0xFE, '[', 0, ']', 0});
    RunCommand("openssl enc -aes-256-cbc -K " + key + " -iv " + platform::crypto::ToHex(iv) + " -in " +
               dir.File("utf16.json") + " -out " + dir.File("utf16.bin"));
    std::string cipher = dir.Read("utf16.bin");
    Bytes framed{16, 0, 0, 0};
    framed.insert(framed.end(), iv.begin(), iv.end());
    framed.insert(framed.end(), cipher.begin(), cipher.end());
    auto opened = ContentHelper::ReadContent(platform::crypto::Base64::Encode(framed), kSecret);
    ASSERT_TRUE(opened) << opened.error;
    // The mark is gone and the two UTF-16 units are back as two UTF-8 bytes.
    EXPECT_EQ(opened.text, "[]");
}

TEST_F(ContentHelperTest, DeveloperRoutinesSealAndOpenFiles) {
    dir.Write("in.json", kList);
    ContentHelper helper;
    helper.m_InputFile = dir.File("in.json");
    helper.m_OutputFile = dir.File("sealed.txt");
    ASSERT_TRUE(helper.TestEncryptFile());
    // The second run reads what the first wrote, which works because both routines take their pass
    // phrase from the same setting.
    helper.m_InputFile = dir.File("sealed.txt");
    helper.m_OutputFile = dir.File("out.json");
    ASSERT_TRUE(helper.TestDecryptFile());
    EXPECT_EQ(dir.Read("out.json"), kList);
}

}  // namespace
}  // namespace tessel
