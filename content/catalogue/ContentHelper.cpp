/*
 * Opens and seals content lists with a key derived anew on each call from the shared secret and
 * the configured salt. Both directions check their arguments and get the key through KeyForInput;
 * ReadContent then undoes the Base64, splits off the vector, deciphers and decodes the text, while
 * EncryptStringAES builds the same layout from the other end. A current platform::Device is
 * needed, because the salt is empty without one and key derivation stops there.
 */
#include "content/catalogue/ContentHelper.h"

#include "app/AppConfig.h"
#include "platform/core/Device.h"
#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/text/Utf8Encoding.h"

namespace tessel {
namespace {

using platform::crypto::Bytes;
using platform::crypto::SecretBytes;

std::string MissingArgument(const char* name) {
    return std::string("Value cannot be null or empty: ") + name;
}

std::optional<SecretBytes> DeriveKey(const std::string& sharedSecret, std::string& error) {
    Bytes salt = ContentHelper::Salt();
    if (salt.empty()) {
        error = "No content-list salt is configured";
        return std::nullopt;
    }
    Bytes password = platform::crypto::ToBytes(sharedSecret);
    auto derived = platform::crypto::Pbkdf2::HmacSha1(password, salt, ContentHelper::kIterations,
                                                      ContentHelper::kKeySize);
    // Both buffers are wiped before the result is looked at, so the failing path clears them too.
    platform::crypto::SecureClear(password);
    platform::crypto::SecureClear(salt);
    if (!derived) {
        error = derived.error;
        return std::nullopt;
    }
    return SecretBytes(std::move(derived.bytes));
}

// The key for sealing or opening `input`; none, with `error` set, when an argument is empty or no key
// can be derived.
std::optional<SecretBytes> KeyForInput(const char* inputName, const std::string& input,
                                       const std::string& sharedSecret, std::string& error) {
    if (input.empty()) {
        error = MissingArgument(inputName);
        return std::nullopt;
    }
    if (sharedSecret.empty()) {
        error = MissingArgument("sharedSecret");
        return std::nullopt;
    }
    return DeriveKey(sharedSecret, error);
}

std::string Utf16ToUtf8(std::span<const uint8_t> bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // Stopping at i + 1 drops an odd last byte instead of reading past the end. Little-endian 5B
    // 00 gives high 00 and low 5B, hence the unit 005B, "[".
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        uint8_t high = bigEndian ? bytes[i] : bytes[i + 1];
        uint8_t low = bigEndian ? bytes[i + 1] : bytes[i];
        units.push_back(static_cast<char16_t>((high << 8) | low));
    }
    return platform::text::Utf16ToUtf8(units);
}

// A byte-order mark picks the encoding of the opened text; UTF-8 otherwise.
std::string DecodeText(std::span<const uint8_t> bytes) {
    // The marks are cut off, so callers get text that starts with its first real character; a list
    // sealed from text with a UTF-8 mark comes back without it.
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        return platform::crypto::ToText(bytes.subspan(3));
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        return Utf16ToUtf8(bytes.subspan(2), false);
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        return Utf16ToUtf8(bytes.subspan(2), true);
    }
    return platform::crypto::ToText(bytes);
}

}  // namespace

Bytes ContentHelper::Salt() {
    // The configuration is asked only while a device is current; the empty result turns into
    // DeriveKey's error.
    if (!platform::Device::Current()) {
        return {};
    }
    return platform::crypto::ToBytes(AppConfig::Current().GetString("catalogue.contentListSalt"));
}

std::optional<Bytes> ContentHelper::ReadByteArray(std::span<const uint8_t> data, size_t& offset,
                                                  std::string& error) {
    if (data.size() < offset + 4) {
        error = "Stream did not contain properly formatted byte array";
        return std::nullopt;
    }
    uint32_t raw = uint32_t(data[offset]) | (uint32_t(data[offset + 1]) << 8) |
                   (uint32_t(data[offset + 2]) << 16) | (uint32_t(data[offset + 3]) << 24);
    int32_t length = static_cast<int32_t>(raw);
    offset += 4;
    // Comparing with the bytes left, rather than adding length to offset, keeps a huge length from
    // overflowing the sum. FF FF FF FF reads as -1 and is refused by the sign test; FF FF FF 7F
    // reads as 2147483647 and is refused unless that many bytes follow. On this failure offset has
    // already moved past the length.
    if (length < 0 || static_cast<size_t>(length) > data.size() - offset) {
        error = "Did not read byte array properly";
        return std::nullopt;
    }
    Bytes bytes(data.begin() + static_cast<std::ptrdiff_t>(offset),
                data.begin() + static_cast<std::ptrdiff_t>(offset) + length);
    offset += static_cast<size_t>(length);
    return bytes;
}

ContentHelper::Result ContentHelper::ReadContent(const std::string& cipherText,
                                                 const std::string& sharedSecret) {
    std::string error;
    auto key = KeyForInput("cipherText", cipherText, sharedSecret, error);
    if (!key) {
        return Result::Failure(error);
    }
    auto data = platform::crypto::Base64::Decode(cipherText);
    if (!data) {
        return Result::Failure("The input is not a valid Base-64 string");
    }
    // For a well-formed list offset goes from 0 to 4 past the length and to 20 past the vector;
    // the ciphertext is whatever follows.
    size_t offset = 0;
    auto iv = ReadByteArray(*data, offset, error);
    if (!iv) {
        return Result::Failure(error);
    }
    // ReadByteArray accepts any length that fits the data, but the span below takes kIvSize bytes,
    // so the exact size has to be settled first.
    if (iv->size() != kIvSize) {
        return Result::Failure(
            "Specified initialization vector (IV) does not match the block size for this algorithm");
    }
    std::span<const uint8_t> ciphertext(data->data() + offset, data->size() - offset);
    auto plain = platform::crypto::Aes256Cbc::Decrypt(key->Get(), std::span(iv->data(), kIvSize), ciphertext);
    if (!plain) {
        return Result::Failure(plain.error);
    }
    // The text is copied out before the deciphered bytes are wiped; swapping the two would decode
    // cleared memory.
    std::string text = DecodeText(plain.bytes);
    platform::crypto::SecureClear(plain.bytes);
    return Result::Success(std::move(text));
}

ContentHelper::Result ContentHelper::EncryptStringAES(const std::string& plainText,
                                                      const std::string& sharedSecret) {
    std::string error;
    auto key = KeyForInput("plainText", plainText, sharedSecret, error);
    if (!key) {
        return Result::Failure(error);
    }
    // A fresh vector makes two sealings of the same text differ. It is stored unencrypted in front
    // of the ciphertext, because ReadContent needs it to decipher.
    Bytes iv = platform::crypto::SecureRandom::RandomBytes(kIvSize);
    auto sealed = platform::crypto::Aes256Cbc::Encrypt(key->Get(), iv, platform::crypto::ToBytes(plainText));
    if (!sealed) {
        return Result::Failure(sealed.error);
    }
    Bytes out;
    out.reserve(4 + iv.size() + sealed.bytes.size());
    uint32_t length = static_cast<uint32_t>(iv.size());
    // Lowest byte first, as ReadByteArray expects: 16 becomes the hex bytes 10 00 00 00.
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(length >> shift));
    }
    out.insert(out.end(), iv.begin(), iv.end());
    out.insert(out.end(), sealed.bytes.begin(), sealed.bytes.end());
    return Result::Success(platform::crypto::Base64::Encode(out));
}

// The output file is written last, so a failed read or sealing leaves it as it was. An empty input
// file counts as a failure, since EncryptStringAES refuses empty text.
bool ContentHelper::TestEncryptFile() const {
    auto input = platform::ReadFile(m_InputFile);
    if (!input) {
        platform::Log::Error("Cannot read " + m_InputFile);
        return false;
    }
    auto sealed = EncryptStringAES(*input, AppConfig::Current().GetString("catalogue.selfTestPassPhrase"));
    if (!sealed) {
        platform::Log::Error("Sealing " + m_InputFile + " failed: " + sealed.error);
        return false;
    }
    return platform::WriteFileAtomically(m_OutputFile, sealed.text);
}

bool ContentHelper::TestDecryptFile() const {
    auto input = platform::ReadFile(m_InputFile);
    if (!input) {
        platform::Log::Error("Cannot read " + m_InputFile);
        return false;
    }
    auto opened = ReadContent(*input, AppConfig::Current().GetString("catalogue.selfTestPassPhrase"));
    if (!opened) {
        platform::Log::Error("Opening " + m_InputFile + " failed: " + opened.error);
        return false;
    }
    return platform::WriteFileAtomically(m_OutputFile, opened.text);
}

}  // namespace tessel
