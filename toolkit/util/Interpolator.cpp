/*
 * Computes eased values between two ends from a progress t. Interpolate picks the curve by style,
 * and the 2D overloads run the matching float version on x and y separately. The functions hold no
 * state, so calls do not affect each other.
 */
#include "toolkit/util/Interpolator.h"

#include <algorithm>
#include <cmath>

namespace Kettleforge {

namespace {
constexpr float kPi = 3.1415927f;

// Calls the ease once per axis with that axis's own start and end; t, and the style where there is
// one, come in through the lambda's capture.
template <typename F>
glm::vec2 PerCoordinate(glm::vec2 start, glm::vec2 end, F ease) {
    return {ease(start.x, end.x), ease(start.y, end.y)};
}
}  // namespace

float Interpolator::Lerp(float start, float end, float t) {
    return start + (end - start) * std::clamp(t, 0.0f, 1.0f);
}

float Interpolator::EaseIn(float start, float end, float t) {
    return start + (end - start) * t * t;
}

float Interpolator::EaseOut(float start, float end, float t) {
    // -t * (t - 2) equals 1 - (1 - t)^2, so the curve starts fast and flattens at the end: t = 0.5
    // is already 0.75 of the way.
    return start - (end - start) * t * (t - 2.0f);
}

float Interpolator::EaseInOut(float start, float end, float t) {
    float half = (end - start) / 2.0f;
    // Doubling t gives each half of the curve its own unit range, with the switch at t = 0.5.
    float u = 2.0f * t;
    if (u < 1.0f) {
        return start + half * u * u;
    }
    // Continues the first half without a jump: u = 1 gives start + half, and u = 2 gives start + 2
    // * half, which is end.
    return start - half * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}

float Interpolator::Sine(float start, float end, float t) {
    // Uses the first quarter of a sine wave, so t = 0.5 gives about 0.707 of the distance.
    return start + (end - start) * std::sin(t * kPi / 2.0f);
}

float Interpolator::Interpolate(float start, float end, float t, InterpolationStyle style) {
    switch (style) {
        case InterpolationStyle::Linear:
            return Lerp(start, end, t);
        case InterpolationStyle::EaseIn:
            return EaseIn(start, end, t);
        case InterpolationStyle::Sine:
            return Sine(start, end, t);
        case InterpolationStyle::EaseOut:
            return EaseOut(start, end, t);
        case InterpolationStyle::EaseInOut:
            return EaseInOut(start, end, t);
    }
    // Reached when the style matches no case, which a cast from an integer can produce.
    return end;
}

glm::vec2 Interpolator::Interpolate(glm::vec2 start, glm::vec2 end, float t, InterpolationStyle style) {
    // The lambda passes floats, so this resolves to the scalar overload and does not recurse.
    return PerCoordinate(start, end, [&](float s, float e) { return Interpolate(s, e, t, style); });
}

glm::vec2 Interpolator::Lerp(glm::vec2 start, glm::vec2 end, float t) {
    return PerCoordinate(start, end, [&](float s, float e) { return Lerp(s, e, t); });
}

glm::vec2 Interpolator::EaseIn(glm::vec2 start, glm::vec2 end, float t) {
    return PerCoordinate(start, end, [&](float s, float e) { return EaseIn(s, e, t); });
}

glm::vec2 Interpolator::EaseOut(glm::vec2 start, glm::vec2 end, float t) {
    return PerCoordinate(start, end, [&](float s, float e) { return EaseOut(s, e, t); });
}

glm::vec2 Interpolator::EaseInOut(glm::vec2 start, glm::vec2 end, float t) {
    return PerCoordinate(start, end, [&](float s, float e) { return EaseInOut(s, e, t); });
}

glm::vec2 Interpolator::Sine(glm::vec2 start, glm::vec2 end, float t) {
    return PerCoordinate(start, end, [&](float s, float e) { return Sine(s, e, t); });
}

}  // namespace Kettleforge
