#pragma once

#include <string>
#include <string_view>

namespace platform::text {

// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// UTF-16 code units to UTF-8; a surrogate that is not part of a pair becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

// UTF-8 bytes to code points; a byte that starts no complete sequence becomes U+FFFD on its own, and
// decoding goes on with the next byte.
std::u32string Utf8ToUtf32(std::string_view bytes);

}  // namespace platform::text
