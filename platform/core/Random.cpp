#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/core/PerDevice.h"

namespace platform {

namespace {
PerDevice<std::optional<std::mt19937>> gGenerator;
constexpr uint32_t kValueSteps = 1u << 24;  // float has 24 bits of mantissa: every step is exact
}  // namespace

std::mt19937& Random::Generator() {
    std::optional<std::mt19937>& generator = gGenerator.Get();
    if (!generator) {
        generator.emplace(std::random_device{}());
    }
    return *generator;
}

void Random::InitState(uint32_t seed) {
    gGenerator.Get().emplace(seed);
}

float Random::Value() {
    std::uniform_int_distribution<uint32_t> steps(0, kValueSteps);
    return static_cast<float>(steps(Generator())) / static_cast<float>(kValueSteps);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

glm::vec3 Random::OnUnitSphere() {
    // A uniform height and angle around it give a uniform point on the sphere (Archimedes).
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - height * height));
    return {ring * std::cos(angle), height, ring * std::sin(angle)};
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax) {
    const float hue = Range(hueMin, hueMax);
    const float saturation = Range(saturationMin, saturationMax);
    const float value = Range(valueMin, valueMax);
    // Six sectors of the colour wheel; a hue of 1 is red again.
    const float sector = std::fmod(std::max(0.0f, hue), 1.0f) * 6.0f;
    const int index = std::min(5, static_cast<int>(sector));
    const float within = sector - static_cast<float>(index);
    const float low = value * (1.0f - saturation);
    const float falling = value * (1.0f - saturation * within);
    const float rising = value * (1.0f - saturation * (1.0f - within));
    switch (index) {
        case 0:
            return {value, rising, low, 1.0f};
        case 1:
            return {falling, value, low, 1.0f};
        case 2:
            return {low, value, rising, 1.0f};
        case 3:
            return {low, falling, value, 1.0f};
        case 4:
            return {rising, low, value, 1.0f};
        default:
            return {value, low, falling, 1.0f};
    }
}

glm::vec3 Random::InsideUnitSphere() {
    // A direction and a radius whose cube is uniform fill the ball evenly.
    return OnUnitSphere() * std::cbrt(Value());
}

glm::vec2 Random::InsideUnitCircle() {
    // An angle and a radius whose square is uniform fill the disc evenly.
    const float angle = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    return glm::vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

glm::quat Random::RotationUniform() {
    // Shoemake's method: three uniform values give a uniform unit quaternion.
    const float u1 = Value();
    const float u2 = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float u3 = Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return glm::normalize(glm::quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) {
        return min;
    }
    std::uniform_int_distribution<int64_t> pick(min, static_cast<int64_t>(max) - 1);
    return static_cast<int32_t>(pick(Generator()));
}

}  // namespace platform
