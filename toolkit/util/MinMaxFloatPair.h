#pragma once

#include <string>

namespace Kettleforge {

// A float range that gives random values in it (both ends included).
struct MinMaxFloatPair {
    float min = 0;
    float max = 0;

    MinMaxFloatPair() = default;
    MinMaxFloatPair(float min, float max) : min(min), max(max) {}

    float RandomValue() const;
    std::string ToString() const;
};

}  // namespace Kettleforge
