#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform::ui::utf8 {

// Byte offsets of the code points of a UTF-8 text (invalid bytes count as one code point each).
std::vector<size_t> CodePointOffsets(const std::string& text);
size_t Length(const std::string& text);
// The code points [from, from + count) of the text.
std::string Substring(const std::string& text, size_t from, size_t count = std::string::npos);
// The code point at a byte offset.
char32_t Decode(const std::string& text, size_t offset);

}  // namespace platform::ui::utf8
