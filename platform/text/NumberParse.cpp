/*
 * Turns text into integers and floating values, giving no value when the text is malformed or too
 * large for the type. Integer text is reduced to a sign and a 64-bit magnitude, which is then
 * checked against the range of the target type and narrowed. Floating text is trimmed, compared
 * with the special names, and otherwise rewritten into a plain form that std::from_chars converts.
 * No state is kept between calls, and the parsing here does not depend on the locale.
 */
#include "platform/text/NumberParse.h"

#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "platform/text/EnumNames.h"

namespace platform::text {
namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// The result is a view into the caller's buffer, empty if the text is all white space.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Sign and magnitude stay apart so that the lowest int64_t, whose magnitude 9223372036854775808
// exceeds the positive maximum, can be held before narrowing.
struct IntegerText {
    bool negative = false;
    uint64_t magnitude = 0;
};

// Accepts one optional sign and then at least one digit, with white space only around the whole:
// "+ 5" fails at the inner space.
std::optional<IntegerText> ParseIntegerText(std::string_view text) {
    text = Trim(text);
    IntegerText result;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        result.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    for (char c : text) {
        if (!IsDecimalDigit(c)) {
            return std::nullopt;
        }
        uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, since unsigned arithmetic would wrap silently. With
        // 1844674407370955161 read so far, a next digit 5 gives exactly the uint64_t maximum and
        // passes, while 6 lowers the bound to 1844674407370955160 and is refused.
        if (result.magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        result.magnitude = result.magnitude * 10 + digit;
    }
    return result;
}

template <class T>
std::optional<T> ParseSigned(std::string_view text) {
    auto parsed = ParseIntegerText(text);
    if (!parsed) {
        return std::nullopt;
    }
    // The negative side reaches one further: for int32_t the limit is 2147483647, or 2147483648
    // after a minus sign.
    uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + (parsed->negative ? 1 : 0);
    if (parsed->magnitude > limit) {
        return std::nullopt;
    }
    if (parsed->negative) {
        // Negating in unsigned arithmetic wraps to the right bit pattern, whereas negating the
        // lowest value as a signed number would overflow.
        return static_cast<T>(0 - parsed->magnitude);
    }
    return static_cast<T>(parsed->magnitude);
}

template <class T>
std::optional<T> ParseUnsigned(std::string_view text) {
    auto parsed = ParseIntegerText(text);
    // "-0" is accepted as 0, but a minus sign before any other magnitude is refused.
    if (!parsed || (parsed->negative && parsed->magnitude != 0) ||
        parsed->magnitude > std::numeric_limits<T>::max()) {
        return std::nullopt;
    }
    return static_cast<T>(parsed->magnitude);
}

// Expects trimmed text. The sign selects which infinity is returned; before NaN it is accepted and
// dropped.
template <class T>
std::optional<T> ParseSpecial(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (detail::EqualsIgnoringAsciiCase(text, "Infinity")) {
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    }
    if (detail::EqualsIgnoringAsciiCase(text, "NaN")) {
        return std::numeric_limits<T>::quiet_NaN();
    }
    return std::nullopt;
}

// Checks the grammar and rewrites the text into the plain form from_chars reads, noting the decimal
// magnitude so that a range error can be told apart as overflow or underflow.
struct FloatText {
    // Holds no plus sign or commas, starts its digits with at least one before the point, and ends
    // in an exponent: ".5" becomes "0.5e0".
    std::string normalized;
    bool negative = false;
    long long magnitude = 0;  // position of the first significant digit relative to the point
    bool allZero = true;
};

std::optional<FloatText> NormalizeFloat(std::string_view text, FloatStyle style) {
    FloatText result;
    size_t i = 0;
    // The '\0' given at the end matches none of the characters tested for, so the loops stop there
    // without their own bounds checks.
    auto peek = [&]() { return i < text.size() ? text[i] : '\0'; };
    if (peek() == '+' || peek() == '-') {
        result.negative = peek() == '-';
        ++i;
    }
    std::string whole;
    std::string fraction;
    for (;;) {
        char c = peek();
        if (IsDecimalDigit(c)) {
            whole += c;
            ++i;
        } else if (c == ',' && style == FloatStyle::FloatWithThousands && !whole.empty()) {
            // Commas are dropped wherever they follow a whole digit, without checking group sizes:
            // "1,2,34" reads as 1234, but ",5" is refused.
            ++i;
        } else {
            break;
        }
    }
    if (peek() == '.') {
        ++i;
        while (IsDecimalDigit(peek())) {
            fraction += text[i++];
        }
    }
    // One side of the point may be empty, so "5." and ".5" pass while "." does not.
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    long long exponent = 0;
    std::string exponentText;
    if (peek() == 'e' || peek() == 'E') {
        ++i;
        bool exponentNegative = false;
        if (peek() == '+' || peek() == '-') {
            exponentNegative = peek() == '-';
            ++i;
        }
        if (!IsDecimalDigit(peek())) {
            return std::nullopt;
        }
        while (IsDecimalDigit(peek())) {
            // Further digits are consumed but no longer added, which keeps the exponent below
            // 1000000000 however long the text is.
            if (exponent < 100000000) {
                exponent = exponent * 10 + (text[i] - '0');
            }
            ++i;
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    // Leading zeros must not count towards the magnitude: "0012.5e3" gives 2 + 3 = 5, matching the
    // five whole digits of 12500, and "0.05" gives -1.
    size_t firstWhole = whole.find_first_not_of('0');
    size_t firstFraction = fraction.find_first_not_of('0');
    if (firstWhole != std::string::npos) {
        result.allZero = false;
        result.magnitude = static_cast<long long>(whole.size() - firstWhole) + exponent;
    } else if (firstFraction != std::string::npos) {
        result.allZero = false;
        result.magnitude = exponent - static_cast<long long>(firstFraction);
    }
    // Appended piece by piece: g++ 12 at -O3 misreads "." + std::string as an overflowing copy.
    result.normalized.clear();
    if (result.negative) {
        result.normalized.push_back('-');
    }
    result.normalized.append(whole.empty() ? std::string_view("0") : std::string_view(whole));
    if (!fraction.empty()) {
        result.normalized += '.';
        result.normalized += fraction;
    }
    result.normalized += 'e';
    result.normalized += std::to_string(exponent);
    return result;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text, FloatStyle style) {
    text = Trim(text);
    if (auto special = ParseSpecial<T>(text)) {
        return special;
    }
    auto normalized = NormalizeFloat(text, style);
    if (!normalized) {
        return std::nullopt;
    }
    const std::string& s = normalized->normalized;
    T value{};
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars reports overflow and underflow with the same code and leaves the value untouched,
    // so the magnitude decides. "1e400" has magnitude 401 and yields no value; "-1e-400" has -399
    // and becomes negative zero.
    if (error == std::errc::result_out_of_range) {
        if (normalized->magnitude > 0) {
            return std::nullopt;
        }
        return normalized->negative ? -T(0) : T(0);
    }
    if (error != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<int32_t> TryParseInt32(std::string_view text) {
    return ParseSigned<int32_t>(text);
}
std::optional<int64_t> TryParseInt64(std::string_view text) {
    return ParseSigned<int64_t>(text);
}
std::optional<uint32_t> TryParseUInt32(std::string_view text) {
    return ParseUnsigned<uint32_t>(text);
}
std::optional<uint64_t> TryParseUInt64(std::string_view text) {
    return ParseUnsigned<uint64_t>(text);
}

// Converts straight to float, so the decimal text is rounded once rather than first to double and
// then again.
std::optional<float> TryParseFloat(std::string_view text, FloatStyle style) {
    return ParseFloating<float>(text, style);
}
std::optional<double> TryParseDouble(std::string_view text, FloatStyle style) {
    return ParseFloating<double>(text, style);
}

}  // namespace platform::text
