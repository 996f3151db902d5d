#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

// A 128-bit identifier. Bytes are kept in the common "byte array" order of identifiers: the first three
// groups little-endian, the last two as written. Text is the 8-4-4-4-12 lower-case form.
struct Guid {
    std::array<uint8_t, 16> bytes{};

    static Guid FromBytes(const std::array<uint8_t, 16>& bytes) { return Guid{bytes}; }
    std::string ToString() const;
    bool IsEmpty() const;
    bool operator==(const Guid&) const = default;
};

// Cryptographically strong random numbers from the operating system's generator.
class SecureRandom {
public:
    static Bytes RandomBytes(size_t count);
    static uint64_t NextUInt64();
    // A random (version 4) identifier.
    static Guid NewGuid();
};

}  // namespace platform::crypto
