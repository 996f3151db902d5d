/*
 * Pins down the frame and angle conventions of the rotation functions with hand-worked cases and a
 * seeded random sweep. Vectors and Euler angles are compared component by component, while whole
 * rotations are compared by the angle between them, so two Euler triples or two quaternion signs
 * for one rotation count as equal. Since that second comparison relies on Angle, the function is
 * also checked on its own against known turns.
 */
#include "platform/math/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/constants.hpp>

#include <random>

#include "platform/math/Vector.h"

namespace platform::math {
namespace {

// The tolerance is absolute, so callers comparing angles in degrees pass a wider one than the
// default for unit-sized vectors. Angles are compared as plain numbers: 359.9999 does not match 0.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Works on the angle between the two, so q and -q match. A NaN angle fails as well, because
// EXPECT_LT is false for it.
void ExpectSameRotation(glm::quat a, glm::quat b, float toleranceDegrees = 1e-3f) {
    EXPECT_LT(Angle(a, b), toleranceDegrees) << "angle " << Angle(a, b);
}

TEST(Rotation, EulerConventionsOfTheFrame) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 input;
        glm::vec3 expected;
    };
    // The last row combines two turns: pitch 90 takes up to forward, then yaw 90 takes forward to
    // right.
    for (const Case& c : {
             Case{{0, 90, 0}, kForward, kRight},
             Case{{90, 0, 0}, kForward, -kUp},
             Case{{0, 0, 90}, kRight, kUp},
             Case{{0, -90, 0}, kForward, -kRight},
             Case{{0, 180, 0}, kForward, -kForward},
             // z first, then x, then y: right rolls onto up, pitches onto forward, yaws onto right.
             Case{{90, 90, 90}, kRight, kRight},
             Case{{90, 0, 90}, kRight, kForward},
             Case{{0, 90, 90}, kRight, kUp},
             Case{{90, 90, 0}, kUp, glm::vec3(1, 0, 0)},
         }) {
        SCOPED_TRACE(::testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(EulerToQuaternion(c.euler) * c.input, c.expected);
    }
    ExpectSameRotation(AngleAxis(90, kUp), EulerToQuaternion({0, 90, 0}));
    // The axis has length 5, so this holds only if AngleAxis normalises it. The zero axis below
    // has no direction and must give no turn at all.
    ExpectSameRotation(AngleAxis(30, glm::vec3(0, 5, 0)), EulerToQuaternion({0, 30, 0}));
    ExpectSameRotation(AngleAxis(45, glm::vec3(0)), glm::quat(1, 0, 0, 0));
    // Three different angles make any change in the multiplication order show up; the rightmost
    // factor acts first.
    ExpectSameRotation(EulerToQuaternion({10, 20, 30}),
                       AngleAxis(20, kUp) * AngleAxis(10, kRight) * AngleAxis(30, kForward));
}

TEST(Rotation, EulerRoundTripsInTheCanonicalRange) {
    // Each triple is already canonical, so the same numbers must come back. The two rows with
    // pitch 90 and 270 therefore have z at 0.
    for (glm::vec3 angles :
         {glm::vec3(30, 45, 60), glm::vec3(10, 200, 350), glm::vec3(300, 10, 20), glm::vec3(0, 0, 0),
          glm::vec3(89, 359, 1), glm::vec3(271, 90, 180), glm::vec3(90, 30, 0), glm::vec3(270, 300, 0)}) {
        SCOPED_TRACE(::testing::Message() << angles.x << "," << angles.y << "," << angles.z);
        ExpectNear(QuaternionToEuler(EulerToQuaternion(angles)), angles, 2e-3f);
    }
    // Outside the canonical range the angles change but the rotation does not.
    ExpectNear(QuaternionToEuler(EulerToQuaternion({-90, 0, 0})), {270, 0, 0}, 1e-3f);
    // The angles wrap one by one here: -30 becomes 330 and 400 becomes 40.
    ExpectNear(QuaternionToEuler(EulerToQuaternion({0, -30, 400})), {0, 330, 40}, 1e-3f);
    // Pitch 100 lies past straight down, so it is expressed as 180 - 100 = 80 with y and z both
    // turned by 180.
    ExpectNear(QuaternionToEuler(EulerToQuaternion({100, 0, 0})), {80, 180, 180}, 1e-3f);
    // At pitch 90 the y and z turns share one line, so {90, 30, 40} is the same rotation as {90,
    // -10, 0}. The original angles cannot come back, and the rotation is compared instead.
    glm::quat gimbal = EulerToQuaternion({90, 30, 40});
    ExpectSameRotation(EulerToQuaternion(QuaternionToEuler(gimbal)), gimbal);
    EXPECT_FLOAT_EQ(QuaternionToEuler(gimbal).z, 0);
    // Just beside the poles y and z are hard to tell apart in float precision, so again the
    // rotation is compared and not the angles.
    for (float pitch : {89.99f, 89.9999f, 270.0001f, 270.01f}) {
        glm::quat nearGimbal = EulerToQuaternion({pitch, 30, 40});
        ExpectSameRotation(EulerToQuaternion(QuaternionToEuler(nearGimbal)), nearGimbal);
    }
}

TEST(Rotation, EulerOfAnyRotationIsInRangeAndEquivalent) {
    // A constant seed makes the engine produce the same sequence on each run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> component(-1, 1);
    for (int i = 0; i < 500; ++i) {
        glm::quat q = glm::normalize(
            glm::quat(component(random), component(random), component(random), component(random)));
        glm::vec3 euler = QuaternionToEuler(q);
        for (int axis = 0; axis < 3; ++axis) {
            ASSERT_GE(euler[axis], 0.0f);
            // The strict bound also catches rounding while wrapping: -1e-6f + 360 is exactly 360
            // in float and would have to be reported as 0.
            ASSERT_LT(euler[axis], 360.0f);
        }
        ExpectSameRotation(EulerToQuaternion(euler), q, 2e-3f);
    }
}

TEST(Rotation, LookAndFromTo) {
    ExpectSameRotation(LookRotation(kForward), glm::quat(1, 0, 0, 0));
    // A forward of length 3 must give the same result as a unit one.
    ExpectSameRotation(LookRotation(glm::vec3(3, 0, 0)), EulerToQuaternion({0, 90, 0}));
    ExpectSameRotation(LookRotation(-kForward), EulerToQuaternion({0, 180, 0}));
    ExpectSameRotation(LookRotation(glm::vec3(0)), glm::quat(1, 0, 0, 0));
    // Down and forward in equal parts is a pitch of +45, since positive pitch turns forward
    // towards down.
    glm::quat lookingDown = LookRotation(glm::vec3(0, -1, 1));
    ExpectNear(QuaternionToEuler(lookingDown), {45, 0, 0}, 1e-3f);
    // A roll: forward stays, up leans towards the given up.
    glm::quat rolled = LookRotation(kForward, glm::vec3(-1, 1, 0));
    ExpectNear(Forward(rolled), kForward);
    ExpectNear(Up(rolled), glm::normalize(glm::vec3(-1, 1, 0)));
    // Forward parallel to up still points forward where asked.
    ExpectNear(Forward(LookRotation(kUp)), kUp);

    // The opposite pairs have no unique turning axis, so the test checks where from lands and
    // leaves the axis open. The last pair is not of unit length, hence the normalising below.
    for (auto [from, to] :
         {std::pair{kForward, kRight}, std::pair{kForward, -kForward}, std::pair{kRight, -kRight},
          std::pair{glm::vec3(1, 2, 3), glm::vec3(-2, 0.5f, 1)}}) {
        ExpectNear(FromToRotation(from, to) * glm::normalize(from), glm::normalize(to));
    }
    ExpectSameRotation(FromToRotation(glm::vec3(0), kUp), glm::quat(1, 0, 0, 0));
}

TEST(Rotation, AngleInterpolationAndTurning) {
    glm::quat identity(1, 0, 0, 0);
    glm::quat quarter = EulerToQuaternion({0, 90, 0});
    EXPECT_NEAR(Angle(identity, quarter), 90, 1e-3f);
    // Compared exactly: the negated quaternion is the same rotation, and not even a rounding
    // residue is accepted.
    EXPECT_EQ(Angle(quarter, -quarter), 0);
    EXPECT_NEAR(Angle(identity, EulerToQuaternion({0, 270, 0})), 90, 1e-3f);

    ExpectSameRotation(Slerp(identity, quarter, 0.5f), EulerToQuaternion({0, 45, 0}));
    ExpectSameRotation(Slerp(identity, -quarter, 0.5f), EulerToQuaternion({0, 45, 0}));  // short way
    ExpectSameRotation(Slerp(identity, quarter, 2), quarter);
    // Without the clamp t = 2 carries on past the end, to twice 90 degrees.
    ExpectSameRotation(SlerpUnclamped(identity, quarter, 2), EulerToQuaternion({0, 180, 0}));
    ExpectSameRotation(Lerp(identity, quarter, 0.5f), EulerToQuaternion({0, 45, 0}));
    // Equal ends have a zero angle between them, where the plain slerp formula would divide by a
    // zero sine.
    ExpectSameRotation(Slerp(quarter, quarter, 0.3f), quarter);

    ExpectSameRotation(RotateTowards(identity, quarter, 30), EulerToQuaternion({0, 30, 0}));
    ExpectSameRotation(RotateTowards(identity, quarter, 200), quarter);
    ExpectSameRotation(RotateTowards(identity, quarter, -30), EulerToQuaternion({0, -30, 0}));
}

TEST(Rotation, VectorRotateTowardsTurnsByAtMostTheAngleAndMovesTheLength) {
    const float quarter = glm::half_pi<float>();
    // Forward towards up by a third of a right angle, length kept.
    glm::vec3 turned = RotateTowards(2.0f * kForward, kUp, quarter / 3, 0);
    EXPECT_NEAR(glm::length(turned), 2.0f, 1e-5f);
    EXPECT_NEAR(std::acos(glm::dot(glm::normalize(turned), kForward)), quarter / 3, 1e-4f);
    EXPECT_GT(turned.y, 0.0f) << "towards up";
    // A turn larger than the angle between them lands on the target's direction.
    ExpectNear(RotateTowards(kForward, 3.0f * kRight, 2, 0), kRight);
    ExpectNear(RotateTowards(kForward, 3.0f * kRight, 2, 10), 3.0f * kRight);
    ExpectNear(RotateTowards(kForward, 3.0f * kRight, 2, 0.5f), 1.5f * kRight);
    // Opposite vectors still turn by the angle asked for.
    glm::vec3 away = RotateTowards(kForward, -kForward, quarter, 0);
    // Which way the vector turns is left open, so only its being square to the start and its
    // length are checked.
    EXPECT_NEAR(glm::dot(away, kForward), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(away), 1.0f, 1e-5f);
    // A zero vector keeps no direction of its own.
    ExpectNear(RotateTowards(glm::vec3(0), kUp, 1, 0), glm::vec3(0));
}

TEST(Rotation, TrsMatrixScalesThenRotatesThenMoves) {
    glm::mat4 m = TrsMatrix({1, 2, 3}, EulerToQuaternion({0, 90, 0}), {2, 2, 2});
    // Scaling gives (0, 0, 2), the yaw turns it to (2, 0, 0) and the move ends at (3, 2, 3). The
    // next vector has w = 0, so the translation does not touch it.
    ExpectNear(glm::vec3(m * glm::vec4(0, 0, 1, 1)), {3, 2, 3});
    ExpectNear(glm::vec3(m * glm::vec4(0, 1, 0, 0)), {0, 2, 0});
}

}  // namespace
}  // namespace platform::math
