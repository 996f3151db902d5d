/*
 * Turns fractal noise into shake values by reading it along rays from the origin, one ray for each
 * direction. Update moves the reading point outwards, and the public reads draw the directions
 * first if there are none.
 */
#include "app/utilities/Shaker.h"

#include <cmath>
#include <numbers>

#include "platform/math/Perlin.h"
#include "platform/core/Random.h"

namespace tessel {

void Shaker::Reset() {
    time = platform::Random::Value() * 10.0f;
    vectors.clear();
    for (int i = 0; i < 3; ++i) {
        float angle = platform::Random::Value() * 2.0f * std::numbers::pi_v<float>;
        vectors.emplace_back(std::cos(angle), std::sin(angle));
    }
}

void Shaker::ResetIfNeed() {
    if (vectors.empty()) {
        Reset();
    }
}

float Shaker::Sample(size_t direction) const {
    // Indexing is unchecked, so callers run ResetIfNeed first. Equal time and direction give equal
    // values: Scalar matches Position's x.
    return platform::Perlin::Fbm(vectors[direction] * time, octave) * amount * 2.0f;
}

float Shaker::Scalar() {
    ResetIfNeed();
    return Sample(0);
}

glm::vec3 Shaker::Position() {
    ResetIfNeed();
    return {Sample(0), Sample(1), Sample(2)};
}

glm::quat Shaker::YawPitch() {
    ResetIfNeed();
    glm::quat yaw = glm::angleAxis(glm::radians(Sample(0)), glm::vec3(0, 1, 0));
    glm::quat pitch = glm::angleAxis(glm::radians(Sample(1)), glm::vec3(1, 0, 0));
    return yaw * pitch;
}

}  // namespace tessel
