/*
 * Carries the outcome of a crypto call as a value, so callers test it before using the bytes.
 */
#pragma once

#include <string>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

// Bytes on success, otherwise the reason.
struct CryptoResult {
    bool ok = false;
    Bytes bytes;
    std::string error;

    static CryptoResult Success(Bytes bytes) { return {true, std::move(bytes), {}}; }
    static CryptoResult Failure(std::string error) { return {false, {}, std::move(error)}; }
    // Explicit, so a result works in conditions but does not silently turn into a number.
    explicit operator bool() const { return ok; }
};

}  // namespace platform::crypto
