#pragma once

#include <cstdint>
#include <string>

namespace platform::text {

enum class HexLetters { Upper, Lower };

// The value of a hexadecimal digit of either case, or -1 when `c` is none.
int HexDigitValue(char c);

// Appends the two hexadecimal digits of a byte, high digit first.
void AppendHexByte(std::string& out, uint8_t value, HexLetters letters = HexLetters::Upper);

}  // namespace platform::text
