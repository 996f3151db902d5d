/*
 * Converts between hexadecimal digits and their values, one digit or one byte at a time.
 */
#include "platform/text/HexDigits.h"

namespace platform::text {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

void AppendHexByte(std::string& out, uint8_t value, HexLetters letters) {
    const char* digits = letters == HexLetters::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // The upper four bits come first: 0x2E gives '2', then 'E'.
    out += digits[value >> 4];
    out += digits[value & 0x0F];
}

}  // namespace platform::text
