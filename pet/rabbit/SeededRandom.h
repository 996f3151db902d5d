#pragma once

#include <array>
#include <cstdint>

namespace tessel {

// The platform's seeded random generator (Knuth's subtractive generator, seeded and stepped exactly
// as the platform's runtime does it), so that a seed gives the same numbers on every device and in
// every version. Its state is 32-bit signed integers whose sums wrap; the arithmetic is done in 64
// bits and wrapped, never relying on signed overflow.
class SeededRandom {
public:
    static constexpr int32_t kBig = 2147483647;

    explicit SeededRandom(int32_t seed);

    // The next raw value, 0 to 2147483646.
    int32_t NextRaw();
    // A draw in 0 to n - 1 (n > 0).
    int32_t Below(int32_t n);

private:
    std::array<int32_t, 56> s{};
    int32_t read = 0;
    int32_t second = 21;
};

}  // namespace tessel
