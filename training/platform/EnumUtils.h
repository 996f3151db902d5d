#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text/EnumNames.h"

namespace tessel {

// Conversions between enumeration values and their names (the enum's platform::EnumNames table).
class EnumUtils {
public:
    // The value's name; a value without a name gives its number.
    template <platform::NamedEnum E>
    static std::string ToString(E value) {
        for (const auto& entry : platform::EnumNames<E>::entries) {
            if (entry.value == value) {
                return std::string(entry.name);
            }
        }
        return std::to_string(static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
    }

    template <platform::NamedEnum E>
    static std::string ToLowerString(E value) {
        return AsciiCase(ToString(value), false);
    }

    template <platform::NamedEnum E>
    static std::string ToUpperString(E value) {
        return AsciiCase(ToString(value), true);
    }

    // The value named exactly `text` (same case), otherwise `defaultValue`. The flag is accepted for
    // callers that pass it, but only an exact name is recognised, so it never changes the result.
    template <platform::NamedEnum E>
    static E FromString(std::string_view text, E defaultValue, bool /*caseInsensitive*/ = false) {
        if (text.empty()) {
            return defaultValue;
        }
        for (const auto& entry : platform::EnumNames<E>::entries) {
            if (entry.name == text) {
                return entry.value;
            }
        }
        return defaultValue;
    }

private:
    static std::string AsciiCase(std::string text, bool upper) {
        for (char& c : text) {
            if (upper && c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            } else if (!upper && c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return text;
    }
};

}  // namespace tessel
