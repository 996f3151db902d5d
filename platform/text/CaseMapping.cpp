/*
 * Maps and compares the case of UTF-8 text by converting it to ICU's strings, working there and
 * converting back. Folding, comparison and hashing follow one rule, ICU's default case folding,
 * and FoldCase and CompareIgnoreCase take a shortcut for pure ASCII that has to agree with it.
 * Equality is built on the comparison and the hash on the folded text, so texts that compare equal
 * also hash equal.
 */
#include "platform/text/CaseMapping.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <functional>

namespace platform::text {
namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// ICU joins language and country with an underscore, so "de-DE" is handed over as "de_DE".
icu::Locale LocaleFromName(std::string_view name) {
    std::string id(name);
    for (char& c : id) {
        if (c == '-') {
            c = '_';
        }
    }
    return icu::Locale(id.c_str());
}

bool IsAscii(std::string_view text) {
    for (char c : text) {
        // Where char is signed, the bytes of a multi-byte sequence are negative and would pass for
        // ASCII without the cast.
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string ToUpperInvariant(std::string_view text) {
    return ToUtf8(FromUtf8(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLowerInvariant(std::string_view text) {
    return ToUtf8(FromUtf8(text).toLower(icu::Locale::getRoot()));
}

std::string ToUpper(std::string_view text, std::string_view locale) {
    return ToUtf8(FromUtf8(text).toUpper(LocaleFromName(locale)));
}

std::string ToLower(std::string_view text, std::string_view locale) {
    return ToUtf8(FromUtf8(text).toLower(LocaleFromName(locale)));
}

std::string FoldCase(std::string_view text) {
    if (IsAscii(text)) {
        std::string out(text);
        for (char& c : out) {
            c = AsciiLower(c);
        }
        return out;
    }
    return ToUtf8(FromUtf8(text).foldCase(U_FOLD_CASE_DEFAULT));
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    // One non-ASCII side sends both through ICU: "STRASSE" meets "straße" only once "ß" is folded
    // to "ss".
    if (IsAscii(a) && IsAscii(b)) {
        size_t n = std::min(a.size(), b.size());
        for (size_t i = 0; i < n; ++i) {
            char x = AsciiLower(a[i]);
            char y = AsciiLower(b[i]);
            if (x != y) {
                return x < y ? -1 : 1;
            }
        }
        // With an equal common prefix the shorter text comes first: "abc" before "abcd".
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }
    int8_t order = FromUtf8(a).caseCompare(FromUtf8(b), U_FOLD_CASE_DEFAULT | U_COMPARE_CODE_POINT_ORDER);
    return order;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return CompareIgnoreCase(a, b) == 0;
}

size_t IgnoreCaseHash::operator()(std::string_view text) const {
    return std::hash<std::string>{}(FoldCase(text));
}

}  // namespace platform::text
