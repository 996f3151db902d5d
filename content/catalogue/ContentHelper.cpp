#include "content/catalogue/ContentHelper.h"

#include "app/AppConfig.h"
#include "platform/core/Device.h"
#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"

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
    platform::crypto::SecureClear(password);
    platform::crypto::SecureClear(salt);
    if (!derived) {
        error = derived.error;
        return std::nullopt;
    }
    return SecretBytes(std::move(derived.bytes));
}

void AppendUtf8(std::string& out, uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string Utf16ToUtf8(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unitAt = [&](size_t i) -> uint32_t {
        return bigEndian ? (uint32_t(bytes[i]) << 8) | bytes[i + 1]
                         : (uint32_t(bytes[i + 1]) << 8) | bytes[i];
    };
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        uint32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
            uint32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, (unit >= 0xD800 && unit < 0xE000) ? 0xFFFD : unit);
    }
    return out;
}

// A byte-order mark picks the encoding of the opened text; UTF-8 otherwise.
std::string DecodeText(std::span<const uint8_t> bytes) {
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
    if (cipherText.empty()) {
        return Result::Failure(MissingArgument("cipherText"));
    }
    if (sharedSecret.empty()) {
        return Result::Failure(MissingArgument("sharedSecret"));
    }
    std::string error;
    auto key = DeriveKey(sharedSecret, error);
    if (!key) {
        return Result::Failure(error);
    }
    auto data = platform::crypto::Base64::Decode(cipherText);
    if (!data) {
        return Result::Failure("The input is not a valid Base-64 string");
    }
    size_t offset = 0;
    auto iv = ReadByteArray(*data, offset, error);
    if (!iv) {
        return Result::Failure(error);
    }
    if (iv->size() != kIvSize) {
        return Result::Failure(
            "Specified initialization vector (IV) does not match the block size for this algorithm");
    }
    std::span<const uint8_t> ciphertext(data->data() + offset, data->size() - offset);
    auto plain = platform::crypto::Aes256Cbc::Decrypt(key->Get(), std::span(iv->data(), kIvSize), ciphertext);
    if (!plain) {
        return Result::Failure(plain.error);
    }
    std::string text = DecodeText(plain.bytes);
    platform::crypto::SecureClear(plain.bytes);
    return Result::Success(std::move(text));
}

ContentHelper::Result ContentHelper::EncryptStringAES(const std::string& plainText,
                                                      const std::string& sharedSecret) {
    if (plainText.empty()) {
        return Result::Failure(MissingArgument("plainText"));
    }
    if (sharedSecret.empty()) {
        return Result::Failure(MissingArgument("sharedSecret"));
    }
    std::string error;
    auto key = DeriveKey(sharedSecret, error);
    if (!key) {
        return Result::Failure(error);
    }
    Bytes iv = platform::crypto::SecureRandom::RandomBytes(kIvSize);
    auto sealed = platform::crypto::Aes256Cbc::Encrypt(key->Get(), iv, platform::crypto::ToBytes(plainText));
    if (!sealed) {
        return Result::Failure(sealed.error);
    }
    Bytes out;
    out.reserve(4 + iv.size() + sealed.bytes.size());
    uint32_t length = static_cast<uint32_t>(iv.size());
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(length >> shift));
    }
    out.insert(out.end(), iv.begin(), iv.end());
    out.insert(out.end(), sealed.bytes.begin(), sealed.bytes.end());
    return Result::Success(platform::crypto::Base64::Encode(out));
}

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
