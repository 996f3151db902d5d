#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::text {

// A number to be formatted, remembering the width and kind it was given in: the kind decides the
// default precision of floating values, the width of negative hexadecimal output and which formats
// apply.
class Number {
public:
    enum class Kind : uint8_t { Int32, Int64, UInt32, UInt64, Single, Double };

    template <std::integral T>
    requires(!std::same_as<T, bool>) constexpr Number(
        T value) {  // NOLINT: implicit on purpose, so numbers pass straight in
        if constexpr (std::is_signed_v<T>) {
            m_Kind = sizeof(T) <= 4 ? Kind::Int32 : Kind::Int64;
            m_Signed = static_cast<int64_t>(value);
        } else {
            m_Kind = sizeof(T) <= 4 ? Kind::UInt32 : Kind::UInt64;
            m_Unsigned = static_cast<uint64_t>(value);
        }
    }
    constexpr Number(float value) : m_Kind(Kind::Single), m_Floating(value) {}   // NOLINT
    constexpr Number(double value) : m_Kind(Kind::Double), m_Floating(value) {}  // NOLINT

    constexpr Kind kind() const { return m_Kind; }
    constexpr bool IsFloating() const { return m_Kind == Kind::Single || m_Kind == Kind::Double; }
    constexpr bool IsSigned() const { return m_Kind == Kind::Int32 || m_Kind == Kind::Int64; }
    constexpr int64_t SignedValue() const { return m_Signed; }
    constexpr uint64_t UnsignedValue() const { return m_Unsigned; }
    constexpr double FloatingValue() const { return m_Floating; }

private:
    Kind m_Kind;
    int64_t m_Signed = 0;
    uint64_t m_Unsigned = 0;
    double m_Floating = 0;
};

// Number formatting with the invariant culture's rules and symbols ("." decimal point, "," groups of
// three, "-" sign, "NaN", "Infinity", "-Infinity", percent as "n %").
//
// Standard formats: a letter and an optional precision of up to two digits.
//   D[n]  integers only: at least n digits              42 "D4" -> "0042", -5 "D2" -> "-05"
//   X[n]  integers only: hexadecimal (x: lower case); negatives in the type's width
//   F[n]  fixed decimals, default 2                      2.5 "F0" -> "3", 1.0 "F" -> "1.00"
//   N[n]  like F with group separators                   1234.567 "N2" -> "1,234.57"
//   P[n]  times 100, then " %", default 2                0.1234 "P1" -> "12.3 %"
//   E[n]  scientific, default 6, exponent of at least 3 digits: "1.234568E+003"
//   G[n]  general: the shorter of fixed and scientific (exponent "E+XX"); the default format
//   R     floating only: the shortest of 15/17 (float: 7/9) significant digits that reads back exactly
// Custom formats: "0" digit or zero, "#" digit if any, "." decimal point, "," group separator (or,
// right before the point or at the end, division by 1000), "%" times 100, "E+0"/"E-0"/"E0" exponent,
// 'text' or "text" literals, "\" escape, and up to three sections "positive;negative;zero".
//
// A floating value is first taken to 15 significant digits (float: 7), then rounded to what the
// format shows, halves away from zero on those digits: so 1.005 "F2" gives "1.01" and 0.125 "0.00"
// gives "0.13", while RoundAwayFromZero(1.005, 2) of the stored value gives 1.0. A result that
// rounds to zero carries no minus sign (-0.001 "F2" -> "0.00", -0.0 -> "0").
//
// Returns no value for an unknown standard format or one that does not fit the number (D on a float).
std::optional<std::string> TryFormatNumber(Number number, std::string_view format = {});

// As TryFormatNumber; a bad format is logged as an error and the number is written in its default
// form instead.
std::string FormatNumber(Number number, std::string_view format = {});

}  // namespace platform::text
