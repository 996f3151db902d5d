#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Mindloft::Localization {

// The texts of one locale: the key at position i of `_keys` has the value at position i of `_values`.
// Packaged as JSON: {"_keys": [...], "_values": [...]}.
struct TextCollection {
    std::vector<std::string> _keys;
    std::vector<std::string> _values;

    // The value of the first occurrence of `key`; none when the key is absent (or has no value).
    std::optional<std::string> Localize(std::string_view key) const;

    // None when the text is not such a JSON object.
    static std::optional<TextCollection> FromJsonText(std::string_view text);
};

// Turns the backslash escapes of a stored text into the characters they stand for: \n, \r, \t, \f,
// \v, \a, \b, \e, \\, \", \' and \uXXXX (a pair of \u surrogates gives one character; a lone one gives
// U+FFFD). Anything else after a backslash is kept as it is.
std::string Unescape(std::string_view text);

}  // namespace Mindloft::Localization
