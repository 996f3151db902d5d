#pragma once

#include <cstdint>
#include <random>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/math/Color.h"

namespace platform {

// The engine's random generator, one per device. Float ranges include both ends; integer ranges
// include the lower end and exclude the upper one.
class Random {
public:
    // A value from 0 to 1, both included.
    static float Value();
    // From min to max, both included.
    static float Range(float min, float max);
    // From min up to max - 1; min when max is not above min.
    static int32_t Range(int32_t min, int32_t max);
    // A direction drawn uniformly over the unit sphere (length 1).
    static glm::vec3 OnUnitSphere();
    // A colour of hue, saturation and value drawn uniformly from their ranges (each 0..1), alpha 1.
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                          float valueMin, float valueMax);
    // A point drawn uniformly inside the unit ball (length at most 1).
    static glm::vec3 InsideUnitSphere();
    // A point drawn uniformly inside the unit circle (length at most 1).
    static glm::vec2 InsideUnitCircle();
    // A rotation drawn uniformly over all orientations.
    static glm::quat RotationUniform();
    // Restarts the current device's sequence from a seed (for repeatable runs and tests).
    static void InitState(uint32_t seed);

    static std::mt19937& Generator();
};

}  // namespace platform
