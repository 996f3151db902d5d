/*
 * Checks the properties callers of the noise can rely on: zeros at integer points, continuity,
 * range, repetition and the octave sum. The tests compare Noise with itself or with bounds instead
 * of stored sample values.
 */
#include "platform/math/Perlin.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(Perlin, IsZeroOnTheLatticeContinuousAndBoundedBetween) {
    // Starting at -3 also covers cells left of and below the origin.
    for (int x = -3; x <= 3; ++x) {
        for (int y = -3; y <= 3; ++y) {
            EXPECT_EQ(Perlin::Noise(static_cast<float>(x), static_cast<float>(y)), 0.0f);
        }
    }
    float previous = Perlin::Noise(0.0f, 0.37f);
    float largest = 0;
    bool varies = false;
    for (int i = 1; i <= 4000; ++i) {
        float x = static_cast<float>(i) * 0.003f;
        // Walks a slanted line up to x = 12, crossing cell borders in both directions, where a bad
        // blend would show as a jump.
        float value = Perlin::Noise(x, 0.37f + x * 0.5f);
        EXPECT_LT(std::fabs(value - previous), 0.02f) << "a small step moves the value a little, at " << x;
        largest = std::max(largest, std::fabs(value));
        varies = varies || std::fabs(value - previous) > 0;
        previous = value;
    }
    EXPECT_TRUE(varies);
    EXPECT_LE(largest, 1.0f);
    // Without a lower bound, noise that is almost flat would pass the checks above.
    EXPECT_GT(largest, 0.2f);
}

TEST(Perlin, RepeatsEvery256UnitsAndIsTheSameForTheSamePoint) {
    EXPECT_EQ(Perlin::Noise(3.3f, 7.7f), Perlin::Noise(3.3f, 7.7f));
    // Quarters are exact in float, so shifting by 256 loses none of the fraction.
    EXPECT_NEAR(Perlin::Noise(3.25f, 7.75f), Perlin::Noise(3.25f + 256, 7.75f - 256), 1e-4f);
    EXPECT_NE(Perlin::Noise(3.25f, 7.75f), Perlin::Noise(7.75f, 3.25f));
}

TEST(Perlin, FbmAddsOctavesAtDoubleFrequencyAndHalfAmplitude) {
    glm::vec2 p(1.3f, -4.6f);
    EXPECT_EQ(Perlin::Fbm(p, 0), 0.0f);
    EXPECT_FLOAT_EQ(Perlin::Fbm(p, 1), Perlin::Noise(p));
    EXPECT_FLOAT_EQ(Perlin::Fbm(p, 3),
                    Perlin::Noise(p) + 0.5f * Perlin::Noise(p * 2.0f) + 0.25f * Perlin::Noise(p * 4.0f));
}

TEST(Perlin, TheUnitFormIsHalfWayOnTheLatticeAndStaysWithinZeroAndOne) {
    EXPECT_FLOAT_EQ(Perlin::Noise01(3.0f, 4.0f), 0.5f);
    for (float x = 0.0f; x < 20.0f; x += 0.37f) {
        const float value = Perlin::Noise01(x, 1.7f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        // Comparing with the unclamped formula shows that the clamp leaves these samples alone.
        EXPECT_NEAR(value, (Perlin::Noise(x, 1.7f) + 1.0f) * 0.5f, 1e-6f);
    }
}

}  // namespace
}  // namespace platform
