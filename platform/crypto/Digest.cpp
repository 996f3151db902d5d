/*
 * Computes digests and HMAC in one call each through OpenSSL. The plain digests share one helper
 * and differ only in the algorithm passed in; HMAC follows the same steps with a key.
 */
#include "platform/crypto/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace platform::crypto {

namespace {

Bytes Run(const EVP_MD* digest, std::span<const uint8_t> data) {
    // Sized for the largest digest OpenSSL offers, then cut to the length reported: 32 bytes for
    // SHA-256.
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    // An empty span may carry a null pointer, so a real address is passed with length zero.
    static const uint8_t empty = 0;
    EVP_Digest(data.empty() ? &empty : data.data(), data.size(), out.data(), &length, digest, nullptr);
    out.resize(length);
    return out;
}

}  // namespace

Bytes Digest::Md5(std::span<const uint8_t> data) {
    return Run(EVP_md5(), data);
}
Bytes Digest::Sha1(std::span<const uint8_t> data) {
    return Run(EVP_sha1(), data);
}
Bytes Digest::Sha256(std::span<const uint8_t> data) {
    return Run(EVP_sha256(), data);
}

Bytes Digest::HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    static const uint8_t empty = 0;
    HMAC(EVP_sha256(), key.empty() ? &empty : key.data(), static_cast<int>(key.size()),
         data.empty() ? &empty : data.data(), data.size(), out.data(), &length);
    out.resize(length);
    return out;
}

}  // namespace platform::crypto
