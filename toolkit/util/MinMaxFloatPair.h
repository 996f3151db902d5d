#pragma once

#include <string>

namespace platform::reflection {
template <class T>
class ClassBuilder;
}

namespace Kettleforge {

// A float range that gives random values in it (both ends included).
struct MinMaxFloatPair {
    float min = 0;
    float max = 0;

    MinMaxFloatPair() = default;
    MinMaxFloatPair(float min, float max) : min(min), max(max) {}

    float RandomValue() const;
    std::string ToString() const;

    // Reflected (and written to JSON) as "min" and "max".
    static void DescribeFields(platform::reflection::ClassBuilder<MinMaxFloatPair>& c);
};

}  // namespace Kettleforge
