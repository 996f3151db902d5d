/*
 * Converts between bytes and Base64 text, three bytes to four characters at a time, through a
 * 24-bit number that is cut into 6-bit or 8-bit pieces. Decoding first strips white space and
 * checks the length, then lets padding stand only at the end of the last group.
 */
#include "platform/crypto/Base64.h"

namespace platform::crypto {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet; -1 marks a character outside it, including '=', which Decode handles
// itself.
int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One byte left gives two characters and "==", two bytes give three and "="; empty input
    // matches neither branch.
    if (i + 1 == bytes.size()) {
        uint32_t n = bytes[i] << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (!IsSpace(c)) {
            clean += c;
        }
    }
    if (clean.size() % 4 != 0) {
        return std::nullopt;
    }
    size_t padding = 0;
    if (!clean.empty() && clean.back() == '=') {
        padding = clean.size() >= 2 && clean[clean.size() - 2] == '=' ? 2 : 1;
    }
    Bytes out;
    out.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4) {
        const bool lastGroup = i + 4 == clean.size();
        uint32_t n = 0;
        for (size_t j = 0; j < 4; ++j) {
            char c = clean[i + j];
            int value = ValueOf(c);
            if (value < 0) {
                // '=' passes only in the last padding positions of the last group. With padding 1
                // that is index 3, with 2 it is 2 and 3, and with 0 none, so "Z===" fails at index
                // 1.
                if (!(c == '=' && lastGroup && j >= 4 - padding)) {
                    return std::nullopt;
                }
                value = 0;
            }
            n = (n << 6) | static_cast<uint32_t>(value);
        }
        // For "Zg==" the values 25, 32, 0, 0 make n = 0x660000. The first byte is 0x66, 'f', and
        // the two padding characters suppress the other two bytes.
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (!lastGroup || padding < 2) {
            out.push_back(static_cast<uint8_t>(n >> 8));
        }
        if (!lastGroup || padding < 1) {
            out.push_back(static_cast<uint8_t>(n));
        }
    }
    return out;
}

}  // namespace platform::crypto
