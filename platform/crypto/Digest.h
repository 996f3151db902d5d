/*
 * Declares digests over raw bytes, with text forms for the unkeyed ones.
 */
#pragma once

#include <span>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

// One-shot message digests.
class Digest {
public:
    static Bytes Md5(std::span<const uint8_t> data);
    static Bytes Sha1(std::span<const uint8_t> data);
    static Bytes Sha256(std::span<const uint8_t> data);
    static Bytes HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data);

    // The text forms hash the characters' bytes as they stand, without a terminator or any change
    // of encoding. The temporary copy lives until the digest is done.
    static Bytes Md5(std::string_view text) { return Md5(ToBytes(text)); }
    static Bytes Sha1(std::string_view text) { return Sha1(ToBytes(text)); }
    static Bytes Sha256(std::string_view text) { return Sha256(ToBytes(text)); }
};

}  // namespace platform::crypto
