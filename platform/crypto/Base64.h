#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

// Standard Base64 (RFC 4648 alphabet, "=" padding).
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // White space is ignored; any other character outside the alphabet, a wrong length or misplaced
    // padding gives nothing.
    static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace platform::crypto
