#pragma once

#include <cstdint>

namespace platform::math {

// Rounding to a whole number or to a number of decimals. "ToEven" sends a value exactly halfway
// between two neighbours to the even one (2.5 -> 2, 3.5 -> 4); "AwayFromZero" sends it away from zero
// (2.5 -> 3, -2.5 -> -3). The sign of zero is kept (-0.4 -> -0).
float RoundToEven(float value);
double RoundToEven(double value);
float RoundAwayFromZero(float value);
double RoundAwayFromZero(double value);

// Rounds to `decimals` places by scaling with a power of ten, rounding and scaling back, in the
// value's own precision. The scaling is binary arithmetic, so a decimal text that is not exactly
// representable rounds by its stored value: RoundAwayFromZero(1.005, 2) is 1.0 because 1.005 is stored
// as 1.00499999... (while 2.675 * 100 happens to come out as exactly 267.5). Decimals are clamped to 0..15
// for double and 0..6 for float; values too large to have those decimals (|value| >= 1e16, or >= 1e8 for
// float) come back unchanged.
float RoundToEven(float value, int decimals);
double RoundToEven(double value, int decimals);
float RoundAwayFromZero(float value, int decimals);
double RoundAwayFromZero(double value, int decimals);

// Half-to-even rounding to a 32-bit integer; values out of range saturate, NaN gives 0.
int32_t RoundToEvenInt(float value);
int32_t RoundToEvenInt(double value);

}  // namespace platform::math
