/*
 * Finds code point boundaries in UTF-8 bytes and builds length and substring on them.
 * CodePointOffsets walks the text by lead byte; Length and Substring use its table, so each call
 * scans the whole text. Decode reads one code point at a byte offset, which must lie inside the
 * text.
 */
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace platform::ui::utf8 {
namespace {
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    if ((lead >> 3) == 0x1E) {
        return 4;
    }
    // A stray continuation byte or an impossible lead counts as one byte.
    return 1;
}
}  // namespace

std::vector<size_t> CodePointOffsets(const std::string& text) {
    std::vector<size_t> offsets;
    for (size_t i = 0; i < text.size();) {
        offsets.push_back(i);
        size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        bool valid = i + n <= text.size();
        for (size_t k = 1; valid && k < n; ++k) {
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        // A cut-off or broken sequence advances one byte, so the loop always ends and resumes at
        // the next byte.
        i += valid ? n : 1;
    }
    return offsets;
}

size_t Length(const std::string& text) {
    return CodePointOffsets(text).size();
}

std::string Substring(const std::string& text, size_t from, size_t count) {
    auto offsets = CodePointOffsets(text);
    if (from >= offsets.size()) {
        return {};
    }
    size_t begin = offsets[from];
    size_t endIndex = count == std::string::npos ? offsets.size() : std::min(offsets.size(), from + count);
    size_t end = endIndex >= offsets.size() ? text.size() : offsets[endIndex];
    return text.substr(begin, end - begin);
}

char32_t Decode(const std::string& text, size_t offset) {
    auto lead = static_cast<unsigned char>(text[offset]);
    size_t n = SequenceLength(lead);
    if (n == 1 || offset + n > text.size()) {
        return lead;
    }
    // Keeps the payload bits of the lead. In hex, for C3 A9, C3 & 1F is 3, and shifting that by
    // six bits and adding 29 gives E9.
    char32_t cp = lead & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) {
        cp = (cp << 6) | (static_cast<unsigned char>(text[offset + k]) & 0x3F);
    }
    return cp;
}

}  // namespace platform::ui::utf8
