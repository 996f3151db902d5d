#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>
#include <stdexcept>

#include "platform/text/HexDigits.h"

namespace platform::crypto {

std::string Guid::ToString() const {
    // Text order: the first three groups are stored little-endian.
    const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    std::string text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        platform::text::AppendHexByte(text, bytes[order[i]], platform::text::HexLetters::Lower);
    }
    return text;
}

bool Guid::IsEmpty() const {
    for (uint8_t b : bytes) {
        if (b != 0) {
            return false;
        }
    }
    return true;
}

Bytes SecureRandom::RandomBytes(size_t count) {
    Bytes bytes(count);
    if (count > 0 && (count > INT_MAX || RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)) {
        // Without a working generator nothing that needs one may go on with predictable values.
        throw std::runtime_error("secure random generator unavailable");
    }
    return bytes;
}

uint64_t SecureRandom::NextUInt64() {
    Bytes bytes = RandomBytes(8);
    uint64_t value = 0;
    for (uint8_t b : bytes) {
        value = (value << 8) | b;
    }
    return value;
}

Guid SecureRandom::NewGuid() {
    Bytes random = RandomBytes(16);
    Guid guid;
    std::copy(random.begin(), random.end(), guid.bytes.begin());
    guid.bytes[7] = static_cast<uint8_t>((guid.bytes[7] & 0x0F) | 0x40);  // version 4 (high byte of group 3)
    guid.bytes[8] = static_cast<uint8_t>((guid.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return guid;
}

}  // namespace platform::crypto
