/*
 * Writes numbers as text in standard formats (a letter with up to two digits) or custom picture
 * formats. A finite number is first turned into decimal digits with a scale, and apart from
 * hexadecimal output, rounding and layout then work on those digits alone. NaN and the infinities
 * are answered before that, whatever the format. Rounding must come before writing, because the
 * writers only copy digits in order and pad with zeros. FormatStandard and CustomFormatter share
 * the digit type, the rounding and the exponent writer.
 */
#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/log/Log.h"

namespace platform::text {
namespace {

// 17 and 9 significant digits are enough to restore any double and float exactly; 15 and 7 give
// the shorter text used unless more is asked for or needed.
constexpr int kDoublePrecision = 15;
constexpr int kDoubleRoundTripPrecision = 17;
constexpr int kSinglePrecision = 7;
constexpr int kSingleRoundTripPrecision = 9;
constexpr int kDefaultDecimals = 2;
constexpr int kDefaultScientificDecimals = 6;
constexpr int kGroupSize = 3;
constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// A number as significant decimal digits: value = 0.DIGITS x 10^scale. No leading or trailing zero
// digits are kept; zero has no digits.
struct Digits {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
    // Past the last digit this gives '\0', which the writers take as the sign to pad with '0'.
    char At(size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

// Dropping trailing zeros leaves the value alone because the scale counts from the front: "1200"
// with scale 4 and "12" with scale 4 are the same number. Zero gets scale 0 so that it has one
// form.
void StripTrailingZeros(Digits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    if (d.digits.empty()) {
        d.scale = 0;
    }
}

Digits IntegerDigits(uint64_t magnitude, bool negative) {
    Digits d;
    d.negative = negative;
    if (magnitude == 0) {
        return d;
    }
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    d.digits.assign(buffer, end);
    // The scale is the full digit count, so it must be taken before the zeros are stripped.
    d.scale = static_cast<int>(d.digits.size());
    StripTrailingZeros(d);
    return d;
}

// Scientific notation with precision - 1 decimals yields exactly `precision` significant digits,
// correctly rounded. 12.5 at precision 7 is "1.250000e+01": the digits are "1250000", the scale 1
// + 1 = 2, and stripping leaves "125".
Digits FloatingDigits(double value, int precision) {
    Digits d;
    if (value == 0) {
        return d;  // negative zero prints as "0"
    }
    d.negative = value < 0;
    value = std::fabs(value);
    char buffer[64];
    auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision - 1)
            .ptr;
    std::string_view text(buffer, static_cast<size_t>(end - buffer));
    size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            d.digits += text[i];
        }
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // std::from_chars does not accept the plus sign that std::to_chars writes.
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // The text has one digit before the point while Digits has none, hence one more.
    d.scale = exponent + 1;
    StripTrailingZeros(d);
    return d;
}

Digits ToDigits(const Number& n, int floatingPrecision) {
    switch (n.kind()) {
        case Number::Kind::Int32:
        case Number::Kind::Int64: {
            int64_t v = n.SignedValue();
            // Negating as unsigned also works for the smallest int64_t, whose magnitude 2^63 does
            // not fit the signed type.
            uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            return IntegerDigits(magnitude, v < 0);
        }
        case Number::Kind::UInt32:
        case Number::Kind::UInt64:
            return IntegerDigits(n.UnsignedValue(), false);
        case Number::Kind::Single:
        case Number::Kind::Double:
            return FloatingDigits(n.FloatingValue(), floatingPrecision);
    }
    return {};
}

int DefaultPrecision(const Number& n) {
    return n.kind() == Number::Kind::Single ? kSinglePrecision : kDoublePrecision;
}

// Keeps `position` digits, rounding the rest away from zero; a result of zero loses its sign.
void RoundDigits(Digits& d, int position) {
    // `position` counts from the first digit and may be zero or negative when the cut lies before
    // it. At 0 the first digit can still round up: 0.006 to two decimals has digits "6", scale -2
    // and position 0, and becomes 0.01. Below 0 nothing is kept.
    int kept = 0;
    int size = static_cast<int>(d.digits.size());
    while (kept < position && kept < size) {
        ++kept;
    }
    if (kept == position && kept < size && d.digits[static_cast<size_t>(kept)] >= '5') {
        // A carry turns trailing nines into dropped zeros. 9.996 to two decimals keeps "999", sees
        // the 6, loses all three nines and becomes "1" with scale 2, which is 10.
        while (kept > 0 && d.digits[static_cast<size_t>(kept - 1)] == '9') {
            --kept;
        }
        if (kept > 0) {
            d.digits[static_cast<size_t>(kept - 1)]++;
        } else {
            d.scale++;
            d.digits[0] = '1';
            kept = 1;
        }
    } else {
        // Without a carry, zeros that now end the digits are removed to keep the form without
        // trailing zeros.
        while (kept > 0 && d.digits[static_cast<size_t>(kept - 1)] == '0') {
            --kept;
        }
    }
    if (kept <= 0) {
        d.digits.clear();
        d.scale = 0;
        d.negative = false;
        return;
    }
    d.digits.resize(static_cast<size_t>(kept));
}

std::string GroupThousands(const std::string& integerPart) {
    std::string out;
    size_t length = integerPart.size();
    for (size_t i = 0; i < length; ++i) {
        out += integerPart[i];
        size_t remaining = length - i - 1;
        // A comma goes in wherever a multiple of three digits is still to come: in "1234567" after
        // the 1 (six left) and after the 4 (three left).
        if (remaining > 0 && remaining % kGroupSize == 0) {
            out += ',';
        }
    }
    return out;
}

// Expects digits already rounded to `decimals`; surplus digits would simply be cut off. 1200 is
// stored as "12" with scale 4, so the integer loop adds its two zeros back.
void AppendFixed(std::string& out, const Digits& d, int decimals, bool grouped) {
    size_t next = 0;
    int position = d.scale;
    if (position > 0) {
        std::string integerPart;
        for (; position > 0; --position) {
            char c = d.At(next);
            integerPart += c ? d.digits[next++] : '0';
        }
        out += grouped ? GroupThousands(integerPart) : integerPart;
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        if (position < 0) {
            // A negative scale means zeros between the point and the first digit: 0.05 has scale
            // -1, so one zero is written and one decimal is left for the 5.
            int zeros = std::min(-position, decimals);
            out.append(static_cast<size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) {
            char c = d.At(next);
            out += c ? d.digits[next++] : '0';
        }
    }
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool showPlus) {
    out += letter;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (showPlus) {
        out += '+';
    }
    std::string digits = std::to_string(exponent);
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

void AppendScientific(std::string& out, const Digits& d, int decimals, char letter) {
    size_t next = 0;
    out += d.IsZero() ? '0' : d.digits[next++];
    if (decimals > 0) {
        out += '.';
        for (; decimals > 0; --decimals) {
            char c = d.At(next);
            out += c ? d.digits[next++] : '0';
        }
    }
    // One digit stands before the point, so the exponent is one less than the scale: 1234.5 with
    // two decimals is "1.23E+003". Zero has no scale to speak of and gets exponent 0.
    AppendExponent(out, d.IsZero() ? 0 : d.scale - 1, letter, 3, true);
}

void AppendGeneral(std::string& out, const Digits& d, int maxDigits, char letter) {
    int position = d.scale;
    bool scientific = false;
    // Plain notation is kept while the integer part fits in maxDigits and at most three zeros
    // follow the point: 0.0001 has scale -3 and stays, 0.00001 has scale -4 and becomes "1E-05".
    if (position > maxDigits || position < -3) {
        position = 1;
        scientific = true;
    }
    size_t next = 0;
    if (position > 0) {
        for (; position > 0; --position) {
            char c = d.At(next);
            out += c ? d.digits[next++] : '0';
        }
    } else {
        out += '0';
    }
    // The point is written only when something follows it, so 5 does not become "5.".
    if (next < d.digits.size() || position < 0) {
        out += '.';
        for (; position < 0; ++position) {
            out += '0';
        }
        out.append(d.digits, next);
    }
    if (scientific) {
        AppendExponent(out, d.scale - 1, letter, 2, true);
    }
}

struct StandardFormat {
    char letter;
    int precision;  // -1 when not given
};

// A letter followed by at most two digits is a standard format; anything else is custom.
std::optional<StandardFormat> ParseStandardFormat(std::string_view format) {
    if (format.empty()) {
        return StandardFormat{'G', -1};
    }
    char letter = format[0];
    bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    // "0.00" starts with no letter and "D100" is too long, so both are taken as custom formats.
    if (!isLetter || format.size() > 3) {
        return std::nullopt;
    }
    int precision = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') {
            return std::nullopt;
        }
        // The first digit replaces the -1, which keeps "F0" (no decimals) apart from "F" (the
        // default number).
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    return StandardFormat{letter, precision};
}

// For integers only, which ignore the precision passed to ToDigits. The minimum counts digits
// without the sign: -5 with "D3" is "-005". A minimum of -1 adds nothing.
std::string Decimal(const Number& n, int minDigits) {
    Digits d = ToDigits(n, 0);
    std::string text = d.IsZero() ? "0" : d.digits;
    if (!d.IsZero()) {
        text.append(static_cast<size_t>(d.scale) - d.digits.size(), '0');
    }
    if (static_cast<int>(text.size()) < minDigits) {
        text.insert(0, static_cast<size_t>(minDigits) - text.size(), '0');
    }
    return d.negative ? "-" + text : text;
}

std::string Hexadecimal(const Number& n, int minDigits, bool upper) {
    uint64_t bits = n.IsSigned() ? static_cast<uint64_t>(n.SignedValue()) : n.UnsignedValue();
    if (n.kind() == Number::Kind::Int32 || n.kind() == Number::Kind::UInt32) {
        // A negative 32-bit value is sign-extended to 64 bits; the mask brings -1 back to eight F
        // digits instead of sixteen.
        bits &= 0xFFFFFFFFull;
    }
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, bits, 16).ptr;
    std::string text(buffer, end);
    if (upper) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
    }
    if (static_cast<int>(text.size()) < minDigits) {
        text.insert(0, static_cast<size_t>(minDigits) - text.size(), '0');
    }
    return text;
}

// Parses the digits back as "0.DIGITSeSCALE", so 12.5 is tried as "0.125e2". Magnitudes are
// compared because the sign is kept apart. A float has to be compared as a float: the short text
// for 0.1f restores it in that type but differs from it as a double.
bool RoundTrips(const Number& n, const Digits& d) {
    std::string text = "0." + d.digits + "e" + std::to_string(d.scale);
    if (n.kind() == Number::Kind::Single) {
        float back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        return back == static_cast<float>(std::fabs(n.FloatingValue()));
    }
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    return back == std::fabs(n.FloatingValue());
}

// Callers pass the digits after rounding, which clears the sign of a zero, so -0.001 with "F2" is
// "0.00".
std::string WithSign(const Digits& d, std::string body) {
    return d.negative ? "-" + body : body;
}

std::optional<std::string> FormatStandard(const Number& n, StandardFormat f) {
    // Upper case selects the format, while f.letter keeps the case for the hex digits and the
    // exponent letter.
    char upper = static_cast<char>(f.letter >= 'a' ? f.letter - 'a' + 'A' : f.letter);
    bool single = n.kind() == Number::Kind::Single;
    switch (upper) {
        case 'D':
            if (n.IsFloating()) {
                return std::nullopt;
            }
            return Decimal(n, f.precision);
        case 'X':
            if (n.IsFloating()) {
                return std::nullopt;
            }
            return Hexadecimal(n, f.precision, f.letter == 'X');
        case 'F':
        case 'N': {
            int decimals = f.precision < 0 ? kDefaultDecimals : f.precision;
            Digits d = ToDigits(n, DefaultPrecision(n));
            // Digits before the point plus the decimals wanted: 1234.567 with "N2" has scale 4,
            // keeps 6 digits and gives "1,234.57".
            RoundDigits(d, d.scale + decimals);
            std::string body;
            AppendFixed(body, d, decimals, upper == 'N');
            return WithSign(d, body);
        }
        case 'P': {
            int decimals = f.precision < 0 ? kDefaultDecimals : f.precision;
            Digits d = ToDigits(n, DefaultPrecision(n));
            // Moving the point two places multiplies by 100 without arithmetic: 0.1234 with "P1"
            // gets scale 2, is cut to "123" and prints "12.3 %". Zero must keep scale 0, or its
            // integer part would be written as "00".
            if (!d.IsZero()) {
                d.scale += 2;
            }
            RoundDigits(d, d.scale + decimals);
            std::string body;
            AppendFixed(body, d, decimals, true);
            return WithSign(d, body + " %");
        }
        case 'E': {
            int decimals = f.precision < 0 ? kDefaultScientificDecimals : f.precision;
            int precision = DefaultPrecision(n);
            // One digit stands before the point, so a double's 15 digits fill 14 decimals; asking
            // for more takes the longer conversion.
            if (n.IsFloating() && decimals > precision - 1) {
                precision = single ? kSingleRoundTripPrecision : kDoubleRoundTripPrecision;
            }
            Digits d = ToDigits(n, precision);
            RoundDigits(d, decimals + 1);
            std::string body;
            AppendScientific(body, d, decimals, f.letter);
            return WithSign(d, body);
        }
        case 'G': {
            char exponentLetter = f.letter == 'g' ? 'e' : 'E';
            // Without a precision, or with 0, an integer is written in full and never with an
            // exponent.
            if (!n.IsFloating() && f.precision < 1) {
                return Decimal(n, 0);
            }
            int precision = DefaultPrecision(n);
            if (n.IsFloating() && f.precision > precision) {
                precision = single ? kSingleRoundTripPrecision : kDoubleRoundTripPrecision;
            }
            Digits d = ToDigits(n, precision);
            int maxDigits = f.precision < 1 ? (n.IsFloating() ? precision : static_cast<int>(d.digits.size()))
                                            : f.precision;
            // maxDigits both limits the digits and sets where scientific notation starts, so
            // rounding and AppendGeneral must be given the same value.
            RoundDigits(d, maxDigits);
            std::string body;
            AppendGeneral(body, d, maxDigits, exponentLetter);
            return WithSign(d, body);
        }
        case 'R': {
            if (!n.IsFloating()) {
                return std::nullopt;
            }
            int precision = DefaultPrecision(n);
            Digits d = ToDigits(n, precision);
            // The short form is used when it reads back to the same number. A float third gives
            // "0.3333333", which reads back as a neighbouring float, so nine digits are used:
            // "0.333333343".
            if (!RoundTrips(n, d)) {
                precision = single ? kSingleRoundTripPrecision : kDoubleRoundTripPrecision;
                d = ToDigits(n, precision);
            }
            std::string body;
            AppendGeneral(body, d, precision, 'E');
            return WithSign(d, body);
        }
        default:
            return std::nullopt;
    }
}

// ---- custom formats ----

class CustomFormatter {
public:
    // The digits are an own copy, since Run shifts and rounds them. The format is only viewed.
    CustomFormatter(Digits number, std::string_view format) : m_Number(std::move(number)), m_Format(format) {}

    // Picks the section by sign, scans it for its layout, scales and rounds, then writes. Scanning
    // comes first because the number of placeholders decides the rounding.
    std::string Run() {
        size_t section = FindSection(m_Number.IsZero() ? 2 : m_Number.negative ? 1 : 0);
        for (;;) {
            ScanSection(section);
            if (!m_Number.IsZero()) {
                m_Number.scale += m_ScaleAdjust;
                // Keeps the integer digits plus one per placeholder after the point: 12.345 with
                // "0.00" keeps 2 + 3 - 1 = 4 digits, giving 12.35. In scientific form each
                // placeholder takes one significant digit.
                int position = m_Scientific ? m_DigitCount : m_Number.scale + m_DigitCount - m_DecimalPos;
                RoundDigits(m_Number, position);
                // Rounding may reach zero, and then the zero section applies: 0.2 with "0;-0;none"
                // ends in "none". That section has its own layout and is scanned afresh; the
                // number is zero by now, so the loop ends on this second pass.
                if (m_Number.IsZero()) {
                    size_t zeroSection = FindSection(2);
                    if (zeroSection != section) {
                        section = zeroSection;
                        continue;
                    }
                }
            } else {
                m_Number.negative = false;
                m_Number.scale = 0;
            }
            break;
        }
        return Write(section);
    }

private:
    char At(size_t i) const { return i < m_Format.size() ? m_Format[i] : '\0'; }
    bool IsPerMille(size_t i) const { return m_Format.substr(i, kPerMille.size()) == kPerMille; }

    // Skips a quoted literal or an escaped character starting at `i` (just after its opening
    // character); returns the index after it.
    size_t SkipQuoted(size_t i, char quote) const {
        // The condition does the stepping; an unclosed quote runs to the end of the format.
        while (i < m_Format.size() && m_Format[i++] != quote) {
        }
        return i;
    }

    // Index where section `which` (0 positive, 1 negative, 2 zero) starts; an empty or missing section
    // falls back to the first.
    size_t FindSection(int which) const {
        if (which == 0) {
            return 0;
        }
        size_t i = 0;
        while (i < m_Format.size()) {
            char c = m_Format[i++];
            // Semicolons inside quotes or after a backslash are text and must not count as section
            // breaks.
            if (c == '\'' || c == '"') {
                i = SkipQuoted(i, c);
            } else if (c == '\\') {
                if (i < m_Format.size()) {
                    ++i;
                }
            } else if (c == ';') {
                if (--which != 0) {
                    continue;
                }
                if (i < m_Format.size() && m_Format[i] != ';') {
                    return i;
                }
                return 0;
            }
        }
        return 0;
    }

    // Collects the layout of one section without writing. Positions count placeholders, not
    // characters: "#,##0.00" gives six placeholders, the point at 4, the first '0' at 3 and the
    // last one ending at 6. All results are reset because Run may scan a second section.
    void ScanSection(size_t start) {
        m_DigitCount = 0;
        m_DecimalPos = -1;
        m_FirstDigit = INT_MAX;
        m_LastDigit = 0;
        m_ScaleAdjust = 0;
        m_Scientific = false;
        m_ThousandSeparators = false;
        int thousandPos = -1;
        int thousandCount = 0;
        size_t i = start;
        char c;
        while ((c = At(i++)) != '\0' && c != ';') {
            switch (c) {
                case '#':
                    m_DigitCount++;
                    break;
                case '0':
                    if (m_FirstDigit == INT_MAX) {
                        m_FirstDigit = m_DigitCount;
                    }
                    m_DigitCount++;
                    m_LastDigit = m_DigitCount;
                    break;
                case '.':
                    if (m_DecimalPos < 0) {
                        m_DecimalPos = m_DigitCount;
                    }
                    break;
                case ',':
                    // A comma counts only after a first placeholder and before the point.
                    if (m_DigitCount > 0 && m_DecimalPos < 0) {
                        // Commas at one place form a run that is counted, while a comma at a new
                        // place shows that the earlier one meant grouping. "#,##0,," therefore
                        // groups and also has a run of two before the point, so 1234567890 becomes
                        // "1,235".
                        if (thousandPos >= 0) {
                            if (thousandPos == m_DigitCount) {
                                thousandCount++;
                                break;
                            }
                            m_ThousandSeparators = true;
                        }
                        thousandPos = m_DigitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    m_ScaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    i = SkipQuoted(i, c);
                    break;
                case '\\':
                    if (i < m_Format.size()) {
                        ++i;
                    }
                    break;
                case 'E':
                case 'e':
                    // The letter starts an exponent only with a zero behind it, after an optional
                    // sign; otherwise it is plain text. Write passes the same characters to
                    // WriteExponent, which must read them the same way.
                    if (At(i) == '0' || ((At(i) == '+' || At(i) == '-') && At(i + 1) == '0')) {
                        while (At(++i) == '0') {
                        }
                        m_Scientific = true;
                    }
                    break;
                default:
                    // i already stands after the current byte, so the match starts one back, and
                    // the rest of the multi-byte sign is then skipped.
                    if (IsPerMille(i - 1)) {
                        m_ScaleAdjust += 3;
                        i += kPerMille.size() - 1;
                    }
                    break;
            }
        }
        if (m_DecimalPos < 0) {
            // With no point in the section, it lies after the last placeholder.
            m_DecimalPos = m_DigitCount;
        }
        if (thousandPos >= 0) {
            if (thousandPos == m_DecimalPos) {
                // Commas directly before the point divide by a thousand each instead of grouping.
                m_ScaleAdjust -= thousandCount * 3;
            } else {
                m_ThousandSeparators = true;
            }
        }
    }

    // Must run after a digit is written and before m_DigitPos is lowered. The digit at place 4
    // from the point has three behind it, so it is the one followed by the separator stored as 3.
    void MaybeAppendSeparator(std::string& out) {
        if (m_ThousandSeparators && m_DigitPos > 1 && m_SeparatorIndex >= 0 &&
            m_DigitPos == m_SeparatorPositions[static_cast<size_t>(m_SeparatorIndex)] + 1) {
            out += ',';
            m_SeparatorIndex--;
        }
    }

    // Callers pass '0' to pad or '\0' to write nothing once the digits have run out.
    char NextDigitOr(char otherwise) {
        return m_Next < m_Number.digits.size() ? m_Number.digits[m_Next++] : otherwise;
    }

    std::string Write(size_t section) {
        // Both are places relative to the point between which zeros are forced: "#,##0.00" gives 1
        // and -2, so at least one integer digit and two decimals.
        int firstDigit = m_FirstDigit < m_DecimalPos ? m_DecimalPos - m_FirstDigit : 0;
        int lastDigit = m_LastDigit > m_DecimalPos ? m_DecimalPos - m_LastDigit : 0;
        int adjust = 0;
        if (m_Scientific) {
            m_DigitPos = m_DecimalPos;
        } else {
            m_DigitPos = std::max(m_Number.scale, m_DecimalPos);
            // Above zero there are more integer digits than placeholders; below zero, leading
            // placeholders have no digit. 1234 with "0" gives 3, 5 with "000" gives -2.
            adjust = m_Number.scale - m_DecimalPos;
        }
        if (m_ThousandSeparators) {
            // Real integer digits, or the forced zeros if there are more of them, decide the
            // separators: seven digits give places 3 and 6, used from the back as writing goes
            // left to right.
            int totalDigits = m_DigitPos + std::min(adjust, 0);
            int digitCount = std::max(firstDigit, totalDigits);
            for (int groupEnd = kGroupSize; digitCount > groupEnd; groupEnd += kGroupSize) {
                m_SeparatorPositions.push_back(groupEnd);
            }
        }
        m_SeparatorIndex = static_cast<int>(m_SeparatorPositions.size()) - 1;

        std::string out;
        // Only the first section gets an automatic sign; a negative section writes its own, so -5
        // with "0;(0)" is "(5)".
        if (m_Number.negative && section == 0 && !m_Number.IsZero()) {
            out += '-';
        }
        bool decimalWritten = false;
        size_t i = section;
        char c;
        while ((c = At(i++)) != '\0' && c != ';') {
            // Surplus integer digits go out before the first placeholder. The point counts too, so
            // that 12.5 with ".00" still prints "12.50".
            if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
                for (; adjust > 0; --adjust) {
                    out += NextDigitOr('0');
                    MaybeAppendSeparator(out);
                    m_DigitPos--;
                }
            }
            switch (c) {
                case '#':
                case '0': {
                    char digit;
                    if (adjust < 0) {
                        adjust++;
                        // A place without a digit shows '0' from the first '0' placeholder on and
                        // nothing before it: 5 gives "005" with "000" but "5" with "##0".
                        digit = m_DigitPos <= firstDigit ? '0' : '\0';
                    } else {
                        // Once the digits run out, zeros continue only up to the last '0'
                        // placeholder: 1.5 with "0.0##" stays "1.5".
                        digit = NextDigitOr(m_DigitPos > lastDigit ? '0' : '\0');
                    }
                    if (digit != '\0') {
                        out += digit;
                        MaybeAppendSeparator(out);
                    }
                    m_DigitPos--;
                    break;
                }
                case '.':
                    if (m_DigitPos != 0 || decimalWritten) {
                        break;
                    }
                    // The point appears only when a forced or real decimal follows, so 3 with
                    // "0.##" is "3".
                    if (lastDigit < 0 || (m_DecimalPos < m_DigitCount && m_Next < m_Number.digits.size())) {
                        out += '.';
                        decimalWritten = true;
                    }
                    break;
                case ',':
                    break;
                case '\'':
                case '"':
                    while (i < m_Format.size() && m_Format[i] != c) {
                        out += m_Format[i++];
                    }
                    if (i < m_Format.size()) {
                        ++i;
                    }
                    break;
                case '\\':
                    if (i < m_Format.size()) {
                        out += m_Format[i++];
                    }
                    break;
                case 'E':
                case 'e':
                    i = WriteExponent(out, c, i);
                    break;
                default:
                    // Other characters are copied, among them '%', which ScanSection has already
                    // counted as a shift of two places.
                    out += c;
                    break;
            }
        }
        return out;
    }

    // Returns the index after the characters it used. The exponent is written once per section;
    // later ones, and letters without exponent digits, come out as plain text.
    size_t WriteExponent(std::string& out, char letter, size_t i) {
        if (!m_Scientific) {
            out += letter;
            if (At(i) == '+' || At(i) == '-') {
                out += m_Format[i++];
            }
            while (At(i) == '0') {
                out += m_Format[i++];
            }
            return i;
        }
        bool showPlus = false;
        int minDigits = 0;
        if (At(i) == '0') {
            minDigits++;
        } else if (At(i) == '+' && At(i + 1) == '0') {
            showPlus = true;
        } else if (At(i) == '-' && At(i + 1) == '0') {
        } else {
            out += letter;
            return i;
        }
        // After a sign the first step lands on the first zero; without one that zero was counted
        // above. "E+00" asks for two digits, "E0" for one.
        while (At(++i) == '0') {
            minDigits++;
        }
        minDigits = std::min(minDigits, 10);
        // The integer placeholders take that many digits off the exponent: 12345 with "0.00E+00"
        // has scale 5 and one such place, giving "1.23E+04".
        int exponent = m_Number.IsZero() ? 0 : m_Number.scale - m_DecimalPos;
        AppendExponent(out, exponent, letter, minDigits, showPlus);
        m_Scientific = false;
        return i;
    }

    Digits m_Number;
    std::string_view m_Format;
    int m_DigitCount = 0;
    int m_DecimalPos = -1;
    int m_FirstDigit = INT_MAX;
    int m_LastDigit = 0;
    int m_ScaleAdjust = 0;
    bool m_Scientific = false;
    bool m_ThousandSeparators = false;
    // Place of the next placeholder relative to the point: 1 is the units digit, 0 the first
    // decimal, and it falls by one per placeholder.
    int m_DigitPos = 0;
    size_t m_Next = 0;
    // Places, counted left from the point, behind which a separator goes, in rising order.
    std::vector<int> m_SeparatorPositions;
    int m_SeparatorIndex = -1;
};

// These values have no digits and must be caught before FloatingDigits, which expects a finite
// number.
std::optional<std::string> SpecialFloatingText(const Number& n) {
    if (!n.IsFloating()) {
        return std::nullopt;
    }
    double v = n.FloatingValue();
    if (std::isnan(v)) {
        return "NaN";
    }
    if (std::isinf(v)) {
        return v > 0 ? "Infinity" : "-Infinity";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> TryFormatNumber(Number number, std::string_view format) {
    if (auto special = SpecialFloatingText(number)) {
        return special;
    }
    if (auto standard = ParseStandardFormat(format)) {
        // A letter that is unknown or does not suit the number ends here without a value; it is
        // not tried as a custom format.
        return FormatStandard(number, *standard);
    }
    return CustomFormatter(ToDigits(number, DefaultPrecision(number)), format).Run();
}

std::string FormatNumber(Number number, std::string_view format) {
    if (auto text = TryFormatNumber(number, format)) {
        return *text;
    }
    Log::Error("Invalid number format \"" + std::string(format) + "\"");
    // The empty format gives a value for each kind of number, so the result can be dereferenced.
    return *TryFormatNumber(number, {});
}

}  // namespace platform::text
