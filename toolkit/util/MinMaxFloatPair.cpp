/*
 * Draws a float between two bounds by scaling one random fraction, and gives the pair a readable
 * text form and its reflected fields.
 */
#include "toolkit/util/MinMaxFloatPair.h"

#include "platform/core/Random.h"
#include "platform/reflection/ClassBuilder.h"
#include "platform/text/NumberFormat.h"

namespace Kettleforge {

float MinMaxFloatPair::RandomValue() const {
    if (min == max) {
        return min;
    }
    // With bounds 1 and 3, a fraction of 0.25 gives 1.5.
    return min + (max - min) * platform::Random::Value();
}

std::string MinMaxFloatPair::ToString() const {
    return "[MinMaxFloatPair Min: " + platform::text::FormatNumber(min) +
           "; Max: " + platform::text::FormatNumber(max) + "]";
}

void MinMaxFloatPair::DescribeFields(platform::reflection::ClassBuilder<MinMaxFloatPair>& c) {
    c.Field<&MinMaxFloatPair::min>("min").Field<&MinMaxFloatPair::max>("max");
}

}  // namespace Kettleforge
