/*
 * A 32-bit integer point with equality, wrapping addition, stream output and a standard hash.
 * Equality and the hash both use exactly x and y, so equal points hash alike and the type can be a
 * key in unordered containers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

namespace Kettleforge {

// The toolkit's grid point.
struct IntPoint {
    int32_t x = 0;
    int32_t y = 0;

    constexpr IntPoint() = default;
    constexpr IntPoint(int32_t x, int32_t y) : x(x), y(y) {}

    constexpr bool operator==(const IntPoint& other) const { return x == other.x && y == other.y; }
    constexpr bool operator!=(const IntPoint& other) const { return !(*this == other); }
    // Wraps instead of overflowing, so stepping off a far-away point can never be undefined.
    constexpr IntPoint operator+(const IntPoint& other) const {
        // The sum is taken unsigned, where overflow is defined: 2147483647 + 1 becomes
        // -2147483648.
        return {static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(other.x)),
                static_cast<int32_t>(static_cast<uint32_t>(y) + static_cast<uint32_t>(other.y))};
    }
};

inline std::ostream& operator<<(std::ostream& out, const IntPoint& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}

}  // namespace Kettleforge

template <>
struct std::hash<Kettleforge::IntPoint> {
    size_t operator()(const Kettleforge::IntPoint& p) const {
        // x fills the upper half and y the lower. Casting y to 32 unsigned bits first keeps a
        // negative y from sign-extending over x.
        uint64_t packed =
            (static_cast<uint64_t>(static_cast<uint32_t>(p.x)) << 32) | static_cast<uint32_t>(p.y);
        // The shifts and the odd multiplier spread x into the low bits, which hash tables use to
        // choose buckets. Each step is reversible, so distinct points keep distinct 64-bit values.
        packed ^= packed >> 33;
        packed *= 0xff51afd7ed558ccdULL;
        packed ^= packed >> 33;
        return static_cast<size_t>(packed);
    }
};
