#pragma once

#include <cstdint>
#include <string>

namespace Kettleforge {

// An integer range that gives random values from min up to max - 1 (min when the range is empty).
struct MinMaxIntPair {
    int32_t min = 0;
    int32_t max = 0;

    MinMaxIntPair() = default;
    MinMaxIntPair(int32_t min, int32_t max) : min(min), max(max) {}

    int32_t RandomValue() const;
    std::string ToString() const;
};

}  // namespace Kettleforge
