#pragma once

#include <cstdint>
#include <random>

#include "platform/core/PerDevice.h"

namespace tessel {

// The one random generator the training code shares on a device (its seed is not fixed by anything).
class SharedRandom {
public:
    // A uniform whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // A uniform number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static void Seed(uint32_t seed);

private:
    static inline platform::PerDevice<std::mt19937> s_Engine{std::mt19937(std::random_device{}())};
};

}  // namespace tessel
