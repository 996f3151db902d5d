/*
 * Rounds floats and doubles to whole numbers, to a number of decimals, or to a 32-bit integer. The
 * public overloads hand their value to templates shared by both precisions; decimal rounding
 * scales the value, applies one of the two whole-number rules and scales back, and integer
 * rounding saturates after rounding. No state is kept, and non-finite values pass through except
 * in the integer forms.
 */
#include "platform/math/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::math {
namespace {

// Looks at the whole number below and steps up past the half, or on the half when that number is
// odd. For 2.5 it is 2, which stays; for -2.5 it is -3, which steps up to -2.
template <class T>
T RoundWholeToEven(T value) {
    if (!std::isfinite(value)) {
        return value;
    }
    T down = std::floor(value);
    T fraction = value - down;  // exact for every finite value
    T result = down;
    if (fraction > T(0.5) || (fraction == T(0.5) && std::fmod(down, T(2)) != T(0))) {
        result = down + T(1);
    }
    // Restores the sign a zero result would lose: -0.4 has floor -1 and steps up to +0, which
    // becomes -0.
    return std::copysign(result, value);
}

template <class T>
T RoundWholeAwayFromZero(T value) {
    if (!std::isfinite(value)) {
        return value;
    }
    return std::round(value);  // std::round already sends halves away from zero and keeps the sign
}

template <class T>
struct ScaleLimits;
template <>
struct ScaleLimits<double> {
    static constexpr int kMaxDecimals = 15;
    static constexpr double kLimit = 1e16;
};
template <>
struct ScaleLimits<float> {
    static constexpr int kMaxDecimals = 6;
    static constexpr float kLimit = 1e8f;
};

// Repeated multiplication stays exact within the clamped decimals, as 1e15 fits a double and 1e6 a
// float without rounding.
template <class T>
T PowerOfTen(int decimals) {
    T power = 1;
    for (int i = 0; i < decimals; ++i) {
        power *= T(10);
    }
    return power;
}

template <class T, class WholeRound>
T RoundDecimals(T value, int decimals, WholeRound round) {
    decimals = std::clamp(decimals, 0, ScaleLimits<T>::kMaxDecimals);
    // Written as a negated comparison so that NaN, for which it is false, is returned here too.
    if (!(std::fabs(value) < ScaleLimits<T>::kLimit)) {
        return value;
    }
    T power = PowerOfTen<T>(decimals);
    T scaled = value * power;
    return round(scaled) / power;
}

template <class T>
int32_t ToInt32Saturated(T rounded) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(rounded)) {
        return 0;
    }
    // As a float this limit becomes 2147483648, so >= is needed; the next float below, 2147483520,
    // still converts.
    if (rounded >= T(2147483647.0)) {
        return std::numeric_limits<int32_t>::max();
    }
    if (rounded <= T(-2147483648.0)) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(rounded);
}

}  // namespace

float RoundToEven(float value) {
    return RoundWholeToEven(value);
}
double RoundToEven(double value) {
    return RoundWholeToEven(value);
}
float RoundAwayFromZero(float value) {
    return RoundWholeAwayFromZero(value);
}
double RoundAwayFromZero(double value) {
    return RoundWholeAwayFromZero(value);
}

float RoundToEven(float value, int decimals) {
    return RoundDecimals(value, decimals, [](float v) { return RoundWholeToEven(v); });
}
double RoundToEven(double value, int decimals) {
    return RoundDecimals(value, decimals, [](double v) { return RoundWholeToEven(v); });
}
float RoundAwayFromZero(float value, int decimals) {
    return RoundDecimals(value, decimals, [](float v) { return RoundWholeAwayFromZero(v); });
}
double RoundAwayFromZero(double value, int decimals) {
    return RoundDecimals(value, decimals, [](double v) { return RoundWholeAwayFromZero(v); });
}

int32_t RoundToEvenInt(float value) {
    return ToInt32Saturated(RoundWholeToEven(value));
}
int32_t RoundToEvenInt(double value) {
    return ToInt32Saturated(RoundWholeToEven(value));
}

}  // namespace platform::math
