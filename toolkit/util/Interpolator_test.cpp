/*
 * Compares each easing style with a second formula for the same curve, then checks behaviour
 * outside the usual range and on 2D points. Expected plays the part of the reference, so a mistake
 * in one factoring shows up as a difference. Most cases run from 2 to 10, a distance of 8 that
 * keeps the expected numbers easy to work out.
 */
#include "toolkit/util/Interpolator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Kettleforge {
namespace {

// The closed forms, written independently of the implementation's factoring.
float Expected(InterpolationStyle style, float s, float e, float t) {
    float d = e - s;
    switch (style) {
        case InterpolationStyle::Linear:
            return s + d * std::fmin(std::fmax(t, 0.0f), 1.0f);
        case InterpolationStyle::EaseIn:
            return s + d * t * t;
        case InterpolationStyle::EaseOut:
            return s + d * (1.0f - (1.0f - t) * (1.0f - t));
        case InterpolationStyle::EaseInOut:
            // The two branches meet at t = 0.5, where both give half the distance. At t = 0.25 the
            // first gives 2 * 0.0625 = 0.125 of it.
            return t < 0.5f ? s + d * 2.0f * t * t : s + d * (1.0f - 2.0f * (1.0f - t) * (1.0f - t));
        case InterpolationStyle::Sine:
            return s + d * std::sin(t * 3.14159265f / 2.0f);
    }
    // Matches the implementation's fallback for a style that has no case.
    return e;
}

TEST(InterpolatorTest, EveryStyleMatchesItsClosedFormAtTheStartMiddleAndEnd) {
    const InterpolationStyle styles[] = {InterpolationStyle::Linear, InterpolationStyle::EaseIn,
                                         InterpolationStyle::Sine, InterpolationStyle::EaseOut,
                                         InterpolationStyle::EaseInOut};
    for (InterpolationStyle style : styles) {
        // 0.25 and 0.75 fall on either side of the EaseInOut switch at 0.5, so both of its
        // branches are compared.
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            // Names the style and t in a failure message, which the loops would otherwise hide.
            SCOPED_TRACE(::testing::Message() << "style " << static_cast<int>(style) << " t " << t);
            EXPECT_NEAR(Interpolator::Interpolate(2.0f, 10.0f, t, style), Expected(style, 2.0f, 10.0f, t),
                        1e-5f);
        }
        EXPECT_FLOAT_EQ(Interpolator::Interpolate(2.0f, 10.0f, 0.0f, style), 2.0f);
        // The end is compared with a tolerance because the curves reach it through rounded
        // arithmetic, such as the sine of an approximate pi / 2.
        EXPECT_NEAR(Interpolator::Interpolate(2.0f, 10.0f, 1.0f, style), 10.0f, 1e-5f);
    }
    // The named middles.
    EXPECT_FLOAT_EQ(Interpolator::EaseInOut(2.0f, 10.0f, 0.5f), 6.0f);
    EXPECT_FLOAT_EQ(Interpolator::EaseOut(2.0f, 10.0f, 0.5f), 2.0f + 0.75f * 8.0f);
    // 0.5 squared is 0.25, and 2 + 0.25 * 8 = 4.
    EXPECT_FLOAT_EQ(Interpolator::EaseIn(2.0f, 10.0f, 0.5f), 4.0f);
}

TEST(InterpolatorTest, OnlyLinearClampsAndAnUnknownStyleGivesTheEnd) {
    EXPECT_FLOAT_EQ(Interpolator::Interpolate(2.0f, 10.0f, 1.5f, InterpolationStyle::Linear), 10.0f);
    EXPECT_FLOAT_EQ(Interpolator::Interpolate(2.0f, 10.0f, -1.0f, InterpolationStyle::Linear), 2.0f);
    // 1.5 squared is 2.25, so the result is 20, well past the end value of 10.
    EXPECT_FLOAT_EQ(Interpolator::Interpolate(2.0f, 10.0f, 1.5f, InterpolationStyle::EaseIn),
                    2.0f + 2.25f * 8.0f);
    // 7 is no named style, so the end comes back whatever t is.
    EXPECT_FLOAT_EQ(Interpolator::Interpolate(2.0f, 10.0f, 0.3f, static_cast<InterpolationStyle>(7)), 10.0f);
}

TEST(InterpolatorTest, PointsEasePerCoordinate) {
    // x rises while y falls, so a descending range is covered too: EaseOut at 0.5 gives x = 3 and
    // y = -5.
    glm::vec2 start(0, 10), end(4, -10);
    glm::vec2 eased = Interpolator::Interpolate(start, end, 0.5f, InterpolationStyle::EaseOut);
    EXPECT_FLOAT_EQ(eased.x, Interpolator::EaseOut(0.0f, 4.0f, 0.5f));
    EXPECT_FLOAT_EQ(eased.y, Interpolator::EaseOut(10.0f, -10.0f, 0.5f));
    glm::vec2 other = Interpolator::Interpolate(start, end, 0.5f, static_cast<InterpolationStyle>(-1));
    // Exact comparison works because the fallback returns the end coordinates without any
    // arithmetic.
    EXPECT_EQ(other, end);
}

}  // namespace
}  // namespace Kettleforge
