/*
 * Converts UTF-16 to UTF-8 and UTF-8 to UTF-32, and never fails: malformed input is replaced by
 * U+FFFD and conversion goes on. Utf16ToUtf8 joins surrogate pairs and hands each code point to
 * AppendUtf8. Utf8ToUtf32 uses Lead to learn a sequence's length, then checks the continuation
 * bytes and the resulting value before accepting it.
 */
#include "platform/text/Utf8Encoding.h"

#include <utility>

namespace platform::text {
namespace {

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The length of the sequence a lead byte starts, and the bits of the code point it carries; 0 for a
// byte that cannot start one.
std::pair<size_t, char32_t> Lead(unsigned char byte) {
    if (byte < 0x80) {
        return {1, byte};
    }
    // C0 and C1 are left out because they could only start overlong forms of values below 0x80.
    // Leads above F4 would exceed U+10FFFF.
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, byte & 0x1Fu};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {3, byte & 0x0Fu};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {4, byte & 0x07u};
    }
    return {0, 0};
}

}  // namespace

// Picks the shortest form: U+20AC becomes E2 82 AC. The value is not checked, so callers must not
// pass surrogates or anything above U+10FFFF.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string Utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t unit = units[i];
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            // Each half carries 10 bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            // A surrogate without its partner is replaced alone, and the unit after it is still
            // converted normally.
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::u32string Utf8ToUtf32(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        auto [length, codePoint] = Lead(static_cast<unsigned char>(bytes[i]));
        // The length is checked against the remaining bytes first, so the loop below cannot read
        // past the end of a cut-off sequence.
        bool complete = length > 0 && i + length <= bytes.size();
        for (size_t k = 1; complete && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            complete = (next & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not code points of a text.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // E0 80 AF decodes to 0x2F, below the 0x800 minimum for three bytes, and is refused. A
        // length of 0 has already cleared complete, and the longest length, 4, is the table's last
        // index.
        complete = complete && codePoint >= smallest[length] && codePoint <= 0x10FFFF &&
                   !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
        out.push_back(complete ? codePoint : U'\uFFFD');
        // After a failure only one byte is skipped, so a valid character right behind a broken
        // sequence is kept: E2 82 41 gives two U+FFFD and then "A".
        i += complete ? length : 1;
    }
    return out;
}

}  // namespace platform::text
