/*
 * Writes dates from a custom format, taking only the date separator from the culture. FormatDate
 * walks the format once from left to right, copying quoted text, replacing slashes and passing
 * runs of one character to AppendPart. For a slash, CultureDateSeparator asks ICU for the
 * culture's short date pattern and cuts out what stands between its first two fields. The
 * separators are kept in a map that lives as long as the process and is guarded by a mutex.
 */
#include "platform/calendar/CultureDateFormat.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <map>
#include <memory>
#include <mutex>

namespace platform {
namespace {

bool IsPatternLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string ShortDatePattern(const std::string& cultureName) {
    std::string id = cultureName;
    // ICU locale ids separate language and region with an underscore.
    for (char& c : id) {
        c = c == '-' ? '_' : c;
    }
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, icu::Locale(id.c_str())));
    auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
    // Covers a failed creation too, as the cast of a null pointer is null; the empty pattern then
    // leads to "/".
    if (!simple) {
        return "";
    }
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    std::string text;
    pattern.toUTF8String(text);
    return text;
}

// The characters between the pattern's first two fields, without surrounding spaces.
std::string SeparatorOfPattern(const std::string& pattern) {
    // For "dd.MM.yy" the first loop stays at 0, the second stops at 2 and the third at 3, leaving
    // ".".
    size_t start = 0;
    while (start < pattern.size() && !IsPatternLetter(pattern[start])) {
        ++start;
    }
    while (start < pattern.size() && IsPatternLetter(pattern[start])) {
        ++start;
    }
    size_t end = start;
    while (end < pattern.size() && !IsPatternLetter(pattern[end])) {
        ++end;
    }
    std::string separator = pattern.substr(start, end - start);
    const size_t first = separator.find_first_not_of(' ');
    // Quoted words between the fields, or nothing but spaces, are no usable separator.
    if (first == std::string::npos || separator.find('\'') != std::string::npos) {
        return "/";
    }
    return separator.substr(first, separator.find_last_not_of(' ') - first + 1);
}

// Appends a run of one pattern letter; false when the letter is not a part of a date or time.
bool AppendPart(std::string& out, const DateTime& value, char letter, size_t count) {
    // Pads to a minimum width and never cuts: with two digits 3 becomes 03 and 29 stays.
    auto number = [&out](int part, size_t minDigits) {
        const std::string digitsText = std::to_string(part);
        out.append(digitsText.size() < minDigits ? minDigits - digitsText.size() : 0, '0');
        out += digitsText;
    };
    const size_t digits = count >= 2 ? 2 : 1;
    switch (letter) {
        case 'y':
            number(value.Year(), count >= 4 ? 4 : digits);
            return true;
        case 'M':
            number(value.Month(), digits);
            return true;
        case 'd':
            number(value.Day(), digits);
            return true;
        case 'H':
            number(value.Hour(), digits);
            return true;
        case 'm':
            number(value.Minute(), digits);
            return true;
        case 's':
            number(value.Second(), digits);
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string CultureDateSeparator(std::string_view cultureName) {
    // Patterns never change while the process runs, so each culture's separator is read once.
    static std::mutex mutex;
    // std::less<> lets find take the string_view without building a string.
    static std::map<std::string, std::string, std::less<>> separators;
    std::lock_guard lock(mutex);
    auto found = separators.find(cultureName);
    if (found == separators.end()) {
        const std::string name(cultureName);
        found = separators.emplace(name, SeparatorOfPattern(ShortDatePattern(name))).first;
    }
    return found->second;
}

std::string FormatDate(const DateTime& value, std::string_view format, std::string_view cultureName) {
    std::string out;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'') {
            const size_t close = format.find('\'', i + 1);
            // An unclosed quote runs to the end of the format; i then lands past the size and ends
            // the loop.
            const size_t end = close == std::string_view::npos ? format.size() : close;
            out += format.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (c == '/') {
            out += CultureDateSeparator(cultureName);
            ++i;
            continue;
        }
        size_t run = i;
        while (run < format.size() && format[run] == c) {
            ++run;
        }
        // A run that is no date part is copied whole, so "-" or a space comes out as written.
        if (!AppendPart(out, value, c, run - i)) {
            out.append(format.substr(i, run - i));
        }
        i = run;
    }
    return out;
}

}  // namespace platform
