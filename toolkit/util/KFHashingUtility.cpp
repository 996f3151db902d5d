#include "toolkit/util/KFHashingUtility.h"

#include "platform/crypto/Bytes.h"
#include "platform/crypto/Digest.h"

namespace Kettleforge::Utils {
namespace {

// The ASCII bytes of a UTF-8 text: every character outside ASCII becomes one '?'.
std::string AsciiBytes(const std::string& text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (unsigned char c : text) {
        if (c < 0x80) {
            ascii.push_back(static_cast<char>(c));
        } else if (c >= 0xC0) {
            ascii.push_back('?');  // the first byte of a character; its continuation bytes are dropped
        }
    }
    return ascii;
}

}  // namespace

std::string KFHashingUtility::CreateHash(const std::string& input, const std::string& salt) {
    std::string text = AsciiBytes(input + salt);
    auto digest = platform::crypto::Digest::Md5(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    return platform::crypto::ToHex(digest, true);
}

bool KFHashingUtility::CheckHash(const std::string& hash, const std::string& test, const std::string& salt) {
    return CreateHash(test, salt) == hash;
}

}  // namespace Kettleforge::Utils
