/*
 * Checks the text form of vectors, including rounding.
 */
#include "platform/math/Vector.h"

#include <gtest/gtest.h>

namespace platform::math {
namespace {

TEST(Vector, TextFormHasTwoDecimalsAndIntegerTriplesNone) {
    EXPECT_EQ(ToText(glm::vec3(1.5f, 0.0f, -3.0f)), "(1.50, 0.00, -3.00)");
    // Negative zero prints without its sign, and 2.006 rounds up to 2.01.
    EXPECT_EQ(ToText(glm::vec3(-0.0f, 0.004f, 2.006f)), "(0.00, 0.00, 2.01)");
    EXPECT_EQ(ToText(glm::ivec3(1, 0, -2)), "(1, 0, -2)");
}

}  // namespace
}  // namespace platform::math
