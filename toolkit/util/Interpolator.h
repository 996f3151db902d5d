#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace Kettleforge {

enum class InterpolationStyle : int32_t { Linear = 0, EaseIn = 1, Sine = 2, EaseOut = 3, EaseInOut = 4 };

// Easing between a start and an end value. Only Linear clamps t to 0..1; the others extrapolate.
// A style value outside the enumeration gives the end value. 2D points ease per coordinate.
class Interpolator {
public:
    static float Interpolate(float start, float end, float t, InterpolationStyle style);
    static float Lerp(float start, float end, float t);
    static float EaseIn(float start, float end, float t);
    static float EaseOut(float start, float end, float t);
    static float EaseInOut(float start, float end, float t);
    static float Sine(float start, float end, float t);

    static glm::vec2 Interpolate(glm::vec2 start, glm::vec2 end, float t, InterpolationStyle style);
    static glm::vec2 Lerp(glm::vec2 start, glm::vec2 end, float t);
    static glm::vec2 EaseIn(glm::vec2 start, glm::vec2 end, float t);
    static glm::vec2 EaseOut(glm::vec2 start, glm::vec2 end, float t);
    static glm::vec2 EaseInOut(glm::vec2 start, glm::vec2 end, float t);
    static glm::vec2 Sine(glm::vec2 start, glm::vec2 end, float t);
};

}  // namespace Kettleforge
