#pragma once

#include <span>

#include "platform/crypto/CryptoResult.h"

namespace platform::crypto {

// AES with a 256-bit key in CBC mode. PKCS#7 padding unless told otherwise; without padding the data
// must be a whole number of 16-byte blocks.
class Aes256Cbc {
public:
    static constexpr size_t KeySize = 32;
    static constexpr size_t BlockSize = 16;

    enum class Padding { Pkcs7, None };

    static CryptoResult Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                std::span<const uint8_t> plaintext, Padding padding = Padding::Pkcs7);
    // A wrong key or damaged data usually fails here with "Padding is invalid and cannot be removed".
    static CryptoResult Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                std::span<const uint8_t> ciphertext, Padding padding = Padding::Pkcs7);
};

}  // namespace platform::crypto
