#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::text {

// Upper- and lower-casing of UTF-8 text through ICU's full case mapping (so "ß" upper-cases to "SS").
// The invariant forms use the root locale; the others take a locale name such as "tr" or "de-DE"
// ("tr": "i" -> "İ", "I" -> "ı"). Malformed UTF-8 sequences come out as U+FFFD.
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);
std::string ToUpper(std::string_view text, std::string_view locale);
std::string ToLower(std::string_view text, std::string_view locale);

// Comparison ignoring case by Unicode case folding, independent of any locale ("STRASSE" equals
// "straße"). CompareIgnoreCase orders by code point of the folded texts: < 0, 0 or > 0.
std::string FoldCase(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
int CompareIgnoreCase(std::string_view a, std::string_view b);

// Function objects for maps and sets keyed ignoring case.
struct IgnoreCaseLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareIgnoreCase(a, b) < 0; }
};
struct IgnoreCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoreCase(a, b); }
};
struct IgnoreCaseHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const;
};

}  // namespace platform::text
