#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/crypto/Bytes.h"

namespace tessel {

// Opens and seals content lists: Base64 of a 32-bit little-endian IV length, the IV and the AES-256-CBC
// ciphertext of the JSON text. The key is the first 32 bytes of PBKDF2-HMAC-SHA1 (1000 iterations) over
// the shared secret and the content-list salt (setting "catalogue.contentListSalt").
class ContentHelper {
public:
    struct Result {
        bool ok = false;
        std::string text;   // the opened JSON text, or the sealed list
        std::string error;  // why it failed

        static Result Success(std::string text) { return {true, std::move(text), {}}; }
        static Result Failure(std::string error) { return {false, {}, std::move(error)}; }
        explicit operator bool() const { return ok; }
    };

    static constexpr int kIterations = 1000;
    static constexpr size_t kKeySize = 32;
    static constexpr size_t kIvSize = 16;

    static Result ReadContent(const std::string& cipherText, const std::string& sharedSecret);
    static Result EncryptStringAES(const std::string& plainText, const std::string& sharedSecret);

    // The length-prefixed initialisation vector at `offset` of `data`; moves `offset` past it.
    static std::optional<platform::crypto::Bytes> ReadByteArray(std::span<const uint8_t> data, size_t& offset,
                                                                std::string& error);

    // The salt as configured (never logged).
    static platform::crypto::Bytes Salt();

    // Developer routines: seal or open the whole of m_InputFile with the self-test pass phrase
    // (setting "catalogue.selfTestPassPhrase") and write the result to m_OutputFile.
    std::string m_InputFile;
    std::string m_OutputFile;
    bool TestEncryptFile() const;
    bool TestDecryptFile() const;
};

}  // namespace tessel
