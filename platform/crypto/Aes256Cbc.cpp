/*
 * Encryption and decryption share one path through OpenSSL's EVP interface and differ by a flag.
 * That path checks sizes first, then sets up a context, feeds the input in one update and lets the
 * final step add or check the padding. Expected failures come back as a CryptoResult with a
 * reason.
 */
#include "platform/crypto/Aes256Cbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace platform::crypto {

namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }  // also wipes the key
};

CryptoResult Run(bool encrypt, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                 std::span<const uint8_t> input, Aes256Cbc::Padding padding) {
    if (key.size() != Aes256Cbc::KeySize) {
        return CryptoResult::Failure("Specified key is not a valid size for this algorithm");
    }
    if (iv.size() < Aes256Cbc::BlockSize) {
        return CryptoResult::Failure("Specified initialization vector does not match the block size");
    }
    // EVP takes lengths as int, and the output can be one block longer than the input, so the
    // limit leaves room for that block and written + last still fits in an int.
    if (input.size() > static_cast<size_t>(INT_MAX) - Aes256Cbc::BlockSize) {
        return CryptoResult::Failure("Input too large");
    }
    // Only decryption can be refused here: padded encryption takes any length, and unpadded
    // encryption of a partial block fails in the final step.
    if (!encrypt && input.size() % Aes256Cbc::BlockSize != 0) {
        return CryptoResult::Failure("The input data is not a complete block");
    }
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                      encrypt ? 1 : 0) != 1) {
        return CryptoResult::Failure("Cipher initialisation failed");
    }
    EVP_CIPHER_CTX_set_padding(context.get(), padding == Aes256Cbc::Padding::Pkcs7 ? 1 : 0);
    // PKCS#7 adds up to a whole block: 16 bytes of input become 32.
    Bytes output(input.size() + Aes256Cbc::BlockSize);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        SecureClear(output);
        return CryptoResult::Failure("Cipher failed");
    }
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        // When decrypting, the buffer may already hold plaintext from the update, so it is wiped
        // before the failure is returned.
        SecureClear(output);
        return CryptoResult::Failure(encrypt ? "The input data is not a complete block"
                                             : "Padding is invalid and cannot be removed");
    }
    // Encrypting 20 bytes with padding writes 16 in the update and 16 in the final step, so the
    // 36-byte buffer shrinks to 32.
    output.resize(static_cast<size_t>(written + last));
    return CryptoResult::Success(std::move(output));
}

}  // namespace

CryptoResult Aes256Cbc::Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                std::span<const uint8_t> plaintext, Padding padding) {
    return Run(true, key, iv, plaintext, padding);
}

CryptoResult Aes256Cbc::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                std::span<const uint8_t> ciphertext, Padding padding) {
    return Run(false, key, iv, ciphertext, padding);
}

}  // namespace platform::crypto
