/*
 * Converts byte buffers to and from text and hexadecimal, and wipes buffers that hold secrets.
 * SecretBytes relies on the same wipe when it is assigned to or destroyed.
 */
#include "platform/crypto/Bytes.h"

#include <openssl/crypto.h>

#include "platform/text/HexDigits.h"

namespace platform::crypto {

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string ToText(std::span<const uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string ToHex(std::span<const uint8_t> bytes, bool upperCase) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        text::AppendHexByte(hex, b, upperCase ? text::HexLetters::Upper : text::HexLetters::Lower);
    }
    return hex;
}

Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    if (hex.size() % 2 != 0) {
        return bytes;
    }
    for (size_t i = 0; i < hex.size(); i += 2) {
        int high = text::HexDigitValue(hex[i]);
        int low = text::HexDigitValue(hex[i + 1]);
        // One bad digit discards the bytes decoded so far, so a caller does not get a partial
        // result.
        if (high < 0 || low < 0) {
            return {};
        }
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return bytes;
}

// The wipe must come before clear(), which only resets the size and would leave the old contents
// in memory.
void SecureClear(Bytes& bytes) {
    if (!bytes.empty()) {
        OPENSSL_cleanse(bytes.data(), bytes.size());
    }
    bytes.clear();
}

void SecureClear(std::string& text) {
    if (!text.empty()) {
        OPENSSL_cleanse(text.data(), text.size());
    }
    text.clear();
}

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept {
    // Without this check, assigning an object to itself would wipe the key it is meant to keep.
    if (this != &other) {
        // The old key is wiped first because the move replaces its buffer without overwriting it.
        SecureClear(m_Bytes);
        m_Bytes = std::move(other.m_Bytes);
    }
    return *this;
}

}  // namespace platform::crypto
