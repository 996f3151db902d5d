/*
 * Draws uniform numbers from one shared engine, so each draw or reseeding affects what later
 * callers get.
 */
#include "training/platform/SharedRandom.h"

namespace tessel {

int32_t SharedRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // This distribution includes both ends: Range(0, 3) asks for 0 to 2.
    std::uniform_int_distribution<int32_t> distribution(minInclusive, maxExclusive - 1);
    return distribution(s_Engine.Get());
}

float SharedRandom::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    std::uniform_real_distribution<float> distribution(minInclusive, maxInclusive);
    return distribution(s_Engine.Get());
}

void SharedRandom::Seed(uint32_t seed) {
    s_Engine.Get().seed(seed);
}

}  // namespace tessel
