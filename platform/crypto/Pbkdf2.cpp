/*
 * Derives keys of a chosen length from a password and salt with OpenSSL's PBKDF2. Both public
 * methods go through one helper and differ only in the hash under the HMAC. Bad parameters and
 * library failures come back as a failed CryptoResult.
 */
#include "platform/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <climits>

namespace platform::crypto {

namespace {

CryptoResult Derive(const EVP_MD* digest, std::span<const uint8_t> password, std::span<const uint8_t> salt,
                    int iterations, size_t keyLength) {
    if (iterations < 1) {
        return CryptoResult::Failure("Iteration count must be positive");
    }
    // OpenSSL takes these lengths as int, so they are checked before the casts below could change
    // their value.
    if (keyLength == 0 || keyLength > INT_MAX || password.size() > INT_MAX || salt.size() > INT_MAX) {
        return CryptoResult::Failure("Invalid key length");
    }
    // Stands in for the data of an empty password or salt, whose span may hold a null pointer; the
    // length passed is still zero.
    static const char empty = 0;
    Bytes key(keyLength);
    const char* passwordData = password.empty() ? &empty : reinterpret_cast<const char*>(password.data());
    const unsigned char* saltData =
        salt.empty() ? reinterpret_cast<const unsigned char*>(&empty) : salt.data();
    if (PKCS5_PBKDF2_HMAC(passwordData, static_cast<int>(password.size()), saltData,
                          static_cast<int>(salt.size()), iterations, digest, static_cast<int>(keyLength),
                          key.data()) != 1) {
        // Wipes whatever part of the key was written before the failure.
        SecureClear(key);
        return CryptoResult::Failure("Key derivation failed");
    }
    return CryptoResult::Success(std::move(key));
}

}  // namespace

CryptoResult Pbkdf2::HmacSha1(std::span<const uint8_t> password, std::span<const uint8_t> salt,
                              int iterations, size_t keyLength) {
    return Derive(EVP_sha1(), password, salt, iterations, keyLength);
}

CryptoResult Pbkdf2::HmacSha256(std::span<const uint8_t> password, std::span<const uint8_t> salt,
                                int iterations, size_t keyLength) {
    return Derive(EVP_sha256(), password, salt, iterations, keyLength);
}

}  // namespace platform::crypto
