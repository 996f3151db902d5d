/*
 * Writes a local time with its offset as ISO 8601 text and reads it back. The reader walks one
 * position through the text: each helper takes its piece and moves the position on, and a piece
 * that does not fit ends the parse with none. The helpers check the form, while the ranges of the
 * date and time are left to DateTime::FromParts. The writer fills a local buffer and appends it in
 * one go.
 */
#include "platform/calendar/DateTimeOffset.h"

#include <cstdlib>

namespace platform {
namespace {

// Inclusive: +14:00 is read and +14:01 refused.
constexpr int32_t kLargestOffsetSeconds = 14 * 3600;

// Reads exactly `count` decimal digits at `pos`, advancing it.
std::optional<int> Digits(std::string_view text, size_t& pos, size_t count) {
    if (pos + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    pos += count;
    return value;
}

// Moves on only when the character matches, so a caller can try several at the same place, as
// Offset does with Z, + and -.
bool Expect(std::string_view text, size_t& pos, char wanted) {
    if (pos < text.size() && text[pos] == wanted) {
        ++pos;
        return true;
    }
    return false;
}

// The ticks of a fraction of 1 to 7 digits after the point; none for more or fewer.
std::optional<int64_t> FractionTicks(std::string_view text, size_t& pos) {
    size_t start = pos;
    int64_t ticks = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // An eighth digit would be finer than a tick, so it is refused, not rounded.
        if (pos - start == 7) {
            return std::nullopt;
        }
        ticks = ticks * 10 + (text[pos] - '0');
        ++pos;
    }
    size_t digits = pos - start;
    if (digits == 0) {
        return std::nullopt;
    }
    // Scales the digits to seven places: ".25" is read as 25, and five more tens make 2,500,000
    // ticks.
    for (size_t i = digits; i < 7; ++i) {
        ticks *= 10;
    }
    return ticks;
}

std::optional<int32_t> Offset(std::string_view text, size_t& pos) {
    if (Expect(text, pos, 'Z')) {
        return 0;
    }
    int sign = 0;
    if (Expect(text, pos, '+')) {
        sign = 1;
    } else if (Expect(text, pos, '-')) {
        sign = -1;
    } else {
        return std::nullopt;
    }
    auto hours = Digits(text, pos, 2);
    if (!hours || !Expect(text, pos, ':')) {
        return std::nullopt;
    }
    auto minutes = Digits(text, pos, 2);
    if (!minutes || *minutes > 59) {
        return std::nullopt;
    }
    // +05:30 gives (5 * 60 + 30) * 60 = 19800. The sign comes in after the check, so one limit
    // serves both directions and also bounds the hours.
    int32_t seconds = (*hours * 60 + *minutes) * 60;
    if (seconds > kLargestOffsetSeconds) {
        return std::nullopt;
    }
    return sign * seconds;
}

}  // namespace

std::string DateTimeOffset::ToIso8601() const {
    std::string text;
    AppendIso8601(text);
    return text;
}

void DateTimeOffset::AppendIso8601(std::string& out) const {
    const DateTime::Parts parts = local.ToParts();
    // The longest text, with seven fraction digits, is 33 characters.
    char text[40];
    char* at = text;
    // Fills from the right with leading zeros; the value must fit in `digits` digits.
    auto put = [&at](int64_t value, int digits) {
        for (int i = digits - 1; i >= 0; --i) {
            at[i] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
        at += digits;
    };
    put(parts.year, 4);
    *at++ = '-';
    put(parts.month, 2);
    *at++ = '-';
    put(parts.day, 2);
    *at++ = 'T';
    put(parts.hour, 2);
    *at++ = ':';
    put(parts.minute, 2);
    *at++ = ':';
    put(parts.second, 2);
    if (parts.fractionTicks != 0) {
        *at++ = '.';
        int64_t fraction = parts.fractionTicks;
        int digits = 7;
        // Ends only because the fraction is not zero. 2,500,000 loses five zeros and leaves 25 in
        // two digits; 1 keeps all seven and is written as 0000001.
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        put(fraction, digits);
    }
    // The sign is written apart from the hours, so an offset of -1800 keeps it and gives -00:30.
    int32_t minutes = std::abs(offsetSeconds) / 60;
    *at++ = offsetSeconds < 0 ? '-' : '+';
    put(minutes / 60, 2);
    *at++ = ':';
    put(minutes % 60, 2);
    out.append(text, at);
}

std::optional<DateTimeOffset> DateTimeOffset::ParseIso8601(std::string_view text) {
    size_t pos = 0;
    auto year = Digits(text, pos, 4);
    if (!year || !Expect(text, pos, '-')) {
        return std::nullopt;
    }
    auto month = Digits(text, pos, 2);
    if (!month || !Expect(text, pos, '-')) {
        return std::nullopt;
    }
    auto day = Digits(text, pos, 2);
    if (!day || !Expect(text, pos, 'T')) {
        return std::nullopt;
    }
    auto hour = Digits(text, pos, 2);
    if (!hour || !Expect(text, pos, ':')) {
        return std::nullopt;
    }
    auto minute = Digits(text, pos, 2);
    if (!minute || !Expect(text, pos, ':')) {
        return std::nullopt;
    }
    auto second = Digits(text, pos, 2);
    if (!second) {
        return std::nullopt;
    }
    int64_t fraction = 0;
    if (Expect(text, pos, '.')) {
        auto ticks = FractionTicks(text, pos);
        if (!ticks) {
            return std::nullopt;
        }
        fraction = *ticks;
    }
    auto offset = Offset(text, pos);
    if (!offset || pos != text.size()) {
        return std::nullopt;
    }
    auto whole = DateTime::FromParts(*year, *month, *day, *hour, *minute, *second);
    if (!whole) {
        return std::nullopt;
    }
    // Added as ticks, since FromParts takes nothing finer than a millisecond. It is below one
    // second, so no other part changes.
    return DateTimeOffset{DateTime::FromTicks(whole->Ticks() + fraction), *offset};
}

}  // namespace platform
