/*
 * Draws an integer below an exclusive upper bound and prints the pair.
 */
#include "toolkit/util/MinMaxIntPair.h"

#include "platform/core/Random.h"

namespace Kettleforge {

int32_t MinMaxIntPair::RandomValue() const {
    // A reversed pair skips the draw: (5, 3) gives 5.
    return min < max ? platform::Random::Range(min, max) : min;
}

std::string MinMaxIntPair::ToString() const {
    return "[MinMaxIntPair Min: " + std::to_string(min) + "; Max: " + std::to_string(max) + "]";
}

}  // namespace Kettleforge
