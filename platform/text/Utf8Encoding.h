#pragma once

#include <string>
#include <string_view>

namespace platform::text {

// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// UTF-16 code units to UTF-8; a surrogate that is not part of a pair becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

}  // namespace platform::text
