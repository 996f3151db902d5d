#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::text {

// Culture-invariant number parsing; never depends on the process locale.
//
// Integers: optional white space (space, tab, CR, LF, VT, FF) around an optional "+" or "-" and the
// decimal digits 0-9; nothing else. A value out of the type's range gives no value ("-0" is a valid
// unsigned zero).
std::optional<int32_t> TryParseInt32(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<uint32_t> TryParseUInt32(std::string_view text);
std::optional<uint64_t> TryParseUInt64(std::string_view text);

enum class FloatStyle {
    // [ws][sign]digits[.digits][(e|E)[sign]digits][ws], digits on either side of the point.
    Float,
    // As Float, and "," group separators are skipped in the whole part once a digit has been seen
    // ("1,234.5" is 1234.5, so "1,5" is 15): what a plain invariant-culture parse of a float accepts.
    FloatWithThousands,
};

// Floating values, correctly rounded. "NaN", "Infinity", "+Infinity" and "-Infinity" (any case) give the
// special values; a finite text beyond the type's range gives no value; one too small gives zero.
std::optional<float> TryParseFloat(std::string_view text, FloatStyle style = FloatStyle::FloatWithThousands);
std::optional<double> TryParseDouble(std::string_view text,
                                     FloatStyle style = FloatStyle::FloatWithThousands);

}  // namespace platform::text
