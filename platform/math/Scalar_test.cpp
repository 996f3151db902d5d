/*
 * Exercises the scalar helpers and their vector counterparts on small hand-worked values, then
 * runs the damping functions frame by frame. The frame loops feed each result and the velocity
 * back into the next call, as the functions expect, and check bounds at each step as well as the
 * final position.
 */
#include "platform/math/Scalar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Vector.h"

namespace platform::math {
namespace {

TEST(Scalar, WrappingAndAngles) {
    EXPECT_FLOAT_EQ(Repeat(370, 360), 10);
    EXPECT_FLOAT_EQ(Repeat(-10, 360), 350);
    EXPECT_FLOAT_EQ(Repeat(720, 360), 0);
    EXPECT_FLOAT_EQ(PingPong(1, 2), 1);
    EXPECT_FLOAT_EQ(PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(PingPong(4, 2), 0);
    EXPECT_FLOAT_EQ(PingPong(5.5f, 2), 1.5f);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180);
    // A half turn is reported as +180 whichever side the target is given on.
    EXPECT_FLOAT_EQ(DeltaAngle(0, -180), 180);
    EXPECT_FLOAT_EQ(DeltaAngle(0, 540), 180);
    // Half of the 20 degree difference is added to 350 without wrapping. In the next line t = 3 is
    // clamped to 1, which stops at 370.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 3), 370);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 30), 10);
}

TEST(Scalar, InterpolationAndComparison) {
    EXPECT_FLOAT_EQ(Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Lerp(10, 20, 2), 20);
    EXPECT_FLOAT_EQ(LerpUnclamped(10, 20, 2), 30);
    EXPECT_FLOAT_EQ(InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(InverseLerp(10, 20, 30), 1);
    // A descending range works too: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(InverseLerp(20, 10, 12), 0.8f);
    EXPECT_FLOAT_EQ(InverseLerp(5, 5, 5), 0);
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(MoveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(Clamp01(-1), 0);
    EXPECT_FLOAT_EQ(Sign(0), 1);

    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    // The tolerance grows with the values: near 1000 it is about 0.001, just above the stored
    // difference of about 0.00098.
    EXPECT_TRUE(Approximately(1000.0f, 1000.001f));
    EXPECT_FALSE(Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Approximately(0.0f, 1e-7f));  // no absolute slack near zero
    EXPECT_TRUE(Approximately(0.0f, kTinyFloat));
}

TEST(Scalar, SmoothDampStepMatchesTheSpringAndNeverOvershoots) {
    float velocity = 0;
    // Here omega is 2 and the decay about 0.819, so the position is 1 - 1.2 * 0.819 and the
    // velocity 0.4 * 0.819.
    float value = SmoothDamp(0, 1, velocity, 1, 1e9f, 0.1f);
    EXPECT_NEAR(value, 0.017264f, 1e-5f);
    EXPECT_NEAR(velocity, 0.327579f, 1e-5f);

    float current = 0;
    velocity = 0;
    float dt = 1.0f / 72;
    // Three seconds are ten smoothing times, enough to settle. No step may go backwards or pass
    // 10.
    for (int frame = 0; frame < 72 * 3; ++frame) {
        float next = SmoothDamp(current, 10, velocity, 0.3f, 1e9f, dt);
        ASSERT_GE(next, current);
        ASSERT_LE(next, 10);
        current = next;
    }
    EXPECT_NEAR(current, 10, 0.01f);

    current = 0;
    velocity = 0;
    // The target is far away, so the speed limit of 2 governs the whole second and the distance
    // covered must be close to 2.
    for (int frame = 0; frame < 72; ++frame) {
        current = SmoothDamp(current, 100, velocity, 0.1f, 2, dt);
    }
    EXPECT_LE(current, 2.05f);  // about maxSpeed for one second
    EXPECT_GT(current, 1.5f);

    // A non-zero speed shows that a zero time step leaves the velocity alone and does not reset
    // it.
    velocity = 3;
    EXPECT_EQ(SmoothDamp(5, 10, velocity, 0.3f, 1e9f, 0), 5);
    EXPECT_EQ(velocity, 3);
}

TEST(Scalar, SmoothDampAngleTakesTheShortWay) {
    float velocity = 0;
    float angle = 350;
    for (int frame = 0; frame < 200; ++frame) {
        float next = SmoothDampAngle(angle, 10, velocity, 0.2f, 1e9f, 1.0f / 72);
        // The angle must keep rising through 360 to 370; going the long way round would make it
        // fall at once.
        ASSERT_GE(next, angle);
        angle = next;
    }
    EXPECT_NEAR(angle, 370, 0.01f);
}

TEST(Vector, AnglesProjectionsAndMoves) {
    EXPECT_FLOAT_EQ(Angle(kRight, kUp), 90);
    EXPECT_NEAR(Angle(glm::vec3(1, 1, 0), kRight), 45, 1e-4f);
    EXPECT_EQ(Angle(glm::vec3(0), kUp), 0);
    // Turning from forward to right is positive seen about up; swapping the side flips the sign.
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
    EXPECT_FLOAT_EQ(SignedAngle(kForward, -kRight, kUp), -90);
    EXPECT_EQ(ProjectOnPlane({1, 2, 3}, kUp), glm::vec3(1, 0, 3));
    // The normal's length must not matter, and a zero normal, which defines no plane, leaves the
    // vector as it was.
    EXPECT_EQ(ProjectOnPlane({1, 2, 3}, glm::vec3(0, 4, 0)), glm::vec3(1, 0, 3));
    EXPECT_EQ(ProjectOnPlane({1, 2, 3}, glm::vec3(0)), glm::vec3(1, 2, 3));
    EXPECT_EQ(Project({1, 2, 3}, glm::vec3(0, 0, 2)), glm::vec3(0, 0, 3));
    EXPECT_EQ(MoveTowards(glm::vec3(0), glm::vec3(0, 0, 10), 4), glm::vec3(0, 0, 4));
    EXPECT_EQ(MoveTowards(glm::vec3(0), glm::vec3(0, 0, 3), 4), glm::vec3(0, 0, 3));
    EXPECT_EQ(ClampMagnitude({0, 6, 8}, 5), glm::vec3(0, 3, 4));
    EXPECT_EQ(SafeNormalize(glm::vec3(0)), glm::vec3(0));

    glm::vec3 velocity(0);
    glm::vec3 current(0);
    glm::vec3 target(3, 0, 4);
    for (int frame = 0; frame < 300; ++frame) {
        glm::vec3 next = SmoothDamp(current, target, velocity, 0.25f, 1e9f, 1.0f / 72);
        // The target is 5 from the origin, so a longer result would mean an overshoot. The margin
        // allows for rounding.
        ASSERT_LE(glm::length(next), 5.0f + 1e-4f);
        current = next;
    }
    EXPECT_NEAR(glm::length(current - target), 0, 1e-3f);
}

}  // namespace
}  // namespace platform::math
