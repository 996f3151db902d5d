/*
 * Converts float colours to bytes, blends colours and measures their contrast. Both float and byte
 * blending work channel by channel, while contrast first takes each colour to linear light and
 * sums it into one luminance.
 */
#include "platform/math/Color.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Rounding.h"

namespace platform {
namespace {

uint8_t ToByte(float channel) {
    float clamped = std::clamp(channel, 0.0f, 1.0f);
    // NaN passes through std::clamp, and casting it to an integer would be undefined.
    if (!(clamped == clamped)) {  // NaN
        return 0;
    }
    return static_cast<uint8_t>(math::RoundToEven(clamped * 255.0f));
}

}  // namespace

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

Color LerpUnclamped(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
}

Color32 Lerp(Color32 from, Color32 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The difference is computed as int, so falling channels work too. The cast truncates: 0 to
    // 255 at 0.5 gives 127.5, stored as 127.
    auto channel = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

namespace {

// An sRGB channel on the linear light scale.
float LinearLight(float channel) {
    const float c = std::clamp(channel, 0.0f, 1.0f);
    // The sRGB curve is a straight line near black and a power curve above it.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float RelativeLuminance(const Color& color) {
    return 0.2126f * LinearLight(color.r) + 0.7152f * LinearLight(color.g) + 0.0722f * LinearLight(color.b);
}

float ContrastRatio(const Color& first, const Color& second) {
    const float a = RelativeLuminance(first);
    const float b = RelativeLuminance(second);
    // Taking max and min makes the argument order irrelevant. The 0.05 also keeps the divisor
    // above zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

}  // namespace platform
