/*
 * Declares key derivation over HMAC-SHA1 and HMAC-SHA256; the caller picks the iteration count and
 * key length in bytes, and both must be at least 1.
 */
#pragma once

#include <span>

#include "platform/crypto/CryptoResult.h"

namespace platform::crypto {

// Password-based key derivation (PKCS #5 v2 / RFC 2898).
class Pbkdf2 {
public:
    static CryptoResult HmacSha1(std::span<const uint8_t> password, std::span<const uint8_t> salt,
                                 int iterations, size_t keyLength);
    static CryptoResult HmacSha256(std::span<const uint8_t> password, std::span<const uint8_t> salt,
                                   int iterations, size_t keyLength);
};

}  // namespace platform::crypto
