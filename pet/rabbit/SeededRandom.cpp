/*
 * Seeding fills slots 1 to 55 of the table and mixes them in four passes; each draw then subtracts
 * two slots and stores the result back, so every draw depends on the earlier ones.
 */
#include "pet/rabbit/SeededRandom.h"

#include <cstdlib>
#include <limits>

namespace tessel {
namespace {

constexpr int32_t kSeed = 161803398;

int32_t Wrap(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// a - b, plus the modulus when negative, each step wrapped to 32 bits.
int32_t SubtractModulo(int32_t a, int32_t b) {
    int32_t difference = Wrap(int64_t{a} - b);
    return difference < 0 ? Wrap(int64_t{difference} + SeededRandom::kBig) : difference;
}

}  // namespace

SeededRandom::SeededRandom(int32_t seed) {
    const int32_t t = seed == std::numeric_limits<int32_t>::min() ? kBig : std::abs(seed);
    int32_t mj = Wrap(int64_t{kSeed} - t);
    s[55] = mj;
    int32_t mk = 1;
    for (int32_t i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1 to 54 fills each slot from 1 to 54 once: 21, 42, 8
        // and so on.
        const int32_t ii = (21 * i) % 55;
        s[ii] = mk;
        mk = SubtractModulo(mj, mk);
        mj = s[ii];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int32_t i = 1; i < 56; ++i) {
            s[i] = SubtractModulo(s[i], s[1 + (i + 30) % 55]);
        }
    }
}

int32_t SeededRandom::NextRaw() {
    // Slot 0 is never used: 55 is followed by 1.
    read = read + 1 >= 56 ? 1 : read + 1;
    second = second + 1 >= 56 ? 1 : second + 1;
    int32_t value = Wrap(int64_t{s[read]} - s[second]);
    // Keeps the result under kBig, so that Below stays under n.
    if (value == kBig) {
        --value;
    }
    if (value < 0) {
        value = Wrap(int64_t{value} + kBig);
    }
    s[read] = value;
    return value;
}

int32_t SeededRandom::Below(int32_t n) {
    return static_cast<int32_t>(NextRaw() * (1.0 / kBig) * n);
}

}  // namespace tessel
