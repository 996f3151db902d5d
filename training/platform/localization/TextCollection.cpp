/*
 * Parses a JSON object into parallel key and value lists, looks texts up in them, and decodes
 * backslash escapes. FromJsonText builds the collection through StringList, and Localize then
 * searches it and returns the stored value as it is. Unescape is a separate step that neither of
 * them runs, so a caller who wants decoded text has to call it on the result.
 */
#include "training/platform/localization/TextCollection.h"

#include <cstdint>

#include "platform/json/Json.h"
#include "platform/text/HexDigits.h"
#include "platform/text/Utf8Encoding.h"

namespace Mindloft::Localization {
namespace {

std::optional<std::vector<std::string>> StringList(const platform::json::Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> list;
    for (const auto& item : *it) {
        // A non-string item becomes an empty string instead of being dropped, because dropping it
        // would shift every later key or value out of line with its partner.
        list.push_back(item.is_string() ? item.get<std::string>() : std::string());
    }
    return list;
}

// Reads exactly four hex digits starting at `at`, so "0041" gives 65. Gives none when fewer than
// four characters remain or one of them is not a hex digit.
std::optional<uint32_t> HexUnit(std::string_view text, size_t at) {
    if (at + 4 > text.size()) {
        return std::nullopt;
    }
    uint32_t value = 0;
    for (size_t i = at; i < at + 4; ++i) {
        int digit = platform::text::HexDigitValue(text[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return value;
}

bool IsHighSurrogate(uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::optional<std::string> TextCollection::Localize(std::string_view key) const {
    for (size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i] == key) {
            // The two lists may differ in length, since FromJsonText does not compare them. A
            // first match without a value ends the search; later duplicates of the key are not
            // tried.
            if (i >= _values.size()) {
                return std::nullopt;
            }
            return _values[i];
        }
    }
    return std::nullopt;
}

std::optional<TextCollection> TextCollection::FromJsonText(std::string_view text) {
    auto parsed = platform::json::Parse(text);
    if (!parsed || !parsed->is_object()) {
        return std::nullopt;
    }
    auto keys = StringList(*parsed, "_keys");
    auto values = StringList(*parsed, "_values");
    if (!keys || !values) {
        return std::nullopt;
    }
    return TextCollection{std::move(*keys), std::move(*values)};
}

std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A backslash that is the last character has nothing to escape and is copied as it is.
        if (c != '\\' || i + 1 >= text.size()) {
            out.push_back(c);
            continue;
        }
        char next = text[i + 1];
        const char* simple = nullptr;
        switch (next) {
            case 'n':
                simple = "\n";
                break;
            case 'r':
                simple = "\r";
                break;
            case 't':
                simple = "\t";
                break;
            case 'f':
                simple = "\f";
                break;
            case 'v':
                simple = "\v";
                break;
            case 'a':
                simple = "\a";
                break;
            case 'b':
                simple = "\b";
                break;
            case 'e':
                simple = "\x1B";
                break;
            case '\\':
                simple = "\\";
                break;
            case '"':
                simple = "\"";
                break;
            case '\'':
                simple = "'";
                break;
            default:
                break;
        }
        if (simple) {
            out += simple;
            ++i;
            continue;
        }
        if (next == 'u') {
            // When the four digits are missing or malformed, control falls through to the end of
            // the loop, which keeps the backslash; the 'u' and what follows are then copied as
            // ordinary text.
            if (auto unit = HexUnit(text, i + 2)) {
                uint32_t code = *unit;
                size_t consumed = 6;
                if (IsHighSurrogate(code) && i + 7 < text.size() && text[i + 6] == '\\' &&
                    text[i + 7] == 'u') {
                    auto low = HexUnit(text, i + 8);
                    if (low && IsLowSurrogate(*low)) {
                        code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
                        consumed = 12;
                    }
                }
                if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
                    code = 0xFFFD;
                }
                platform::text::AppendUtf8(out, code);
                // The loop's own ++i adds the last step, so 6 or 12 characters are passed in
                // total.
                i += consumed - 1;
                continue;
            }
        }
        out.push_back(c);  // an escape we do not know stays as written
    }
    return out;
}

}  // namespace Mindloft::Localization
