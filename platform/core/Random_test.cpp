/*
 * Checks the random shapes and colours statistically: draw many samples from a fixed seed, then
 * compare counts and averages with what an even spread predicts. The tests create no device, so
 * unless one is current the generator sits in the process-wide fallback store and its state
 * carries over from test to test. Seeding first therefore makes each result independent of test
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

#include "platform/core/Random.h"

namespace platform {
namespace {

TEST(Random, OnUnitSphereIsUnitLengthAndSpreadEvenly) {
    Random::InitState(7);
    constexpr int kDraws = 8000;
    std::array<int, 8> octants{};
    glm::vec3 sum(0.0f);
    for (int draw = 0; draw < kDraws; ++draw) {
        const glm::vec3 direction = Random::OnUnitSphere();
        ASSERT_NEAR(glm::length(direction), 1.0f, 1e-5f);
        sum += direction;
        // Each comparison contributes one bit of the index: x > 0, y <= 0, z > 0 gives 1 + 0 + 4 =
        // 5.
        ++octants[(direction.x > 0) + 2 * (direction.y > 0) + 4 * (direction.z > 0)];
    }
    // Opposite directions cancel out, so the mean of 8000 even draws has a length of roughly
    // 1/sqrt(8000), about 0.011.
    EXPECT_LT(glm::length(sum / static_cast<float>(kDraws)), 0.05f) << "no side is favoured";
    for (int count : octants) {
        EXPECT_NEAR(count, kDraws / 8, kDraws / 40) << "every eighth of the sphere gets its share";
    }
}

TEST(Random, OnUnitSphereFollowsTheDevicesSeed) {
    Random::InitState(42);
    const glm::vec3 first = Random::OnUnitSphere();
    Random::InitState(42);
    EXPECT_EQ(Random::OnUnitSphere(), first);
}

TEST(Random, ColorHSVStaysInItsRangesAndCoversTheWheel) {
    Random::InitState(3);
    std::array<int, 3> strongest{};
    for (int draw = 0; draw < 3000; ++draw) {
        const Color c = Random::ColorHSV(0, 1, 1, 1, 0.5f, 1);
        const float high = std::max({c.r, c.g, c.b});
        const float low = std::min({c.r, c.g, c.b});
        ASSERT_GE(high, 0.5f - 1e-6f) << "value from 0.5";
        ASSERT_LE(high, 1.0f + 1e-6f);
        ASSERT_NEAR(low, 0.0f, 1e-5f) << "full saturation";
        ASSERT_EQ(c.a, 1.0f);
        // The exact comparison works because high is a copy of one of the channels; a tie goes to
        // red, then green.
        ++strongest[high == c.r ? 0 : high == c.g ? 1 : 2];
    }
    for (int count : strongest) {
        EXPECT_GT(count, 800) << "every primary leads about a third of the time";
    }
    // With saturation 0, every channel formula reduces to value * 1, so the result is exactly 0.25
    // in any sector of the wheel.
    const Color grey = Random::ColorHSV(0.3f, 0.3f, 0, 0, 0.25f, 0.25f);
    EXPECT_EQ(grey.r, 0.25f);
    EXPECT_EQ(grey.g, 0.25f);
    EXPECT_EQ(grey.b, 0.25f);
    // Hue 1/3 lies on the border of sectors 1 and 2, where rounding may pick either; both give
    // nearly pure green, hence the tolerance.
    const Color green = Random::ColorHSV(1.0f / 3, 1.0f / 3, 1, 1, 1, 1);
    EXPECT_NEAR(green.g, 1.0f, 1e-5f);
    EXPECT_NEAR(green.r, 0.0f, 1e-5f);
}

TEST(Random, InsideUnitSphereFillsTheBallEvenlyAndRotationsAreUnitAndUnbiased) {
    Random::InitState(11);
    constexpr int kDraws = 8000;
    int innerHalf = 0;
    glm::vec3 forwardSum(0.0f);
    for (int draw = 0; draw < kDraws; ++draw) {
        const glm::vec3 point = Random::InsideUnitSphere();
        ASSERT_LE(glm::length(point), 1.0f + 1e-5f);
        innerHalf += glm::length(point) < 0.5f ? 1 : 0;
        const glm::quat rotation = Random::RotationUniform();
        ASSERT_NEAR(glm::length(rotation), 1.0f, 1e-4f);
        forwardSum += rotation * glm::vec3(0, 0, 1);
    }
    // Volume grows with the cube of the radius: 0.5^3 = 1/8, so about 1000 of 8000 points, give or
    // take 200.
    EXPECT_NEAR(innerHalf, kDraws / 8, kDraws / 40) << "the inner half radius holds an eighth of the volume";
    EXPECT_LT(glm::length(forwardSum / static_cast<float>(kDraws)), 0.05f) << "no heading is favoured";
}

TEST(Random, InsideUnitCircleFillsTheDiscEvenly) {
    Random::InitState(12);
    constexpr int kDraws = 8000;
    int innerHalf = 0;
    int right = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        const glm::vec2 point = Random::InsideUnitCircle();
        ASSERT_LE(glm::length(point), 1.0f + 1e-5f);
        innerHalf += glm::length(point) < 0.5f ? 1 : 0;
        right += point.x > 0 ? 1 : 0;
    }
    // Area grows with the square of the radius: 0.5^2 = 1/4, so about 2000 points.
    EXPECT_NEAR(innerHalf, kDraws / 4, kDraws / 40) << "the inner half radius holds a quarter of the area";
    EXPECT_NEAR(right, kDraws / 2, kDraws / 40);
}

}  // namespace
}  // namespace platform
