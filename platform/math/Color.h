#pragma once

#include <cstdint>

namespace platform {

struct Color32;

// A colour with float channels, normally 0..1 (values outside are kept; conversions clamp). The
// default value is transparent black; the three-channel constructor makes an opaque colour.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    // The warm yellow scenes were authored with, not pure (1, 1, 0).
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Rec. 601 luma of the colour.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    // Channels clamped to 0..1 and rounded half to even onto 0..255.
    Color32 ToColor32() const;

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator*(float s, Color x) { return x * s; }
    friend constexpr Color operator/(Color x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
};

// A colour with 8-bit channels.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    // 0xRRGGBBAA
    constexpr uint32_t ToRgba() const {
        return static_cast<uint32_t>(r) << 24 | static_cast<uint32_t>(g) << 16 |
               static_cast<uint32_t>(b) << 8 | a;
    }
    static constexpr Color32 FromRgba(uint32_t rgba) {
        return {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
    }

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

// Interpolation between colours, channel by channel; Lerp clamps t to 0..1.
Color Lerp(Color from, Color to, float t);
Color LerpUnclamped(Color from, Color to, float t);
Color32 Lerp(Color32 from, Color32 to, float t);

// The relative luminance of an sRGB colour (0 for black, 1 for white), channels clamped to 0..1;
// alpha is not looked at.
float RelativeLuminance(const Color& color);
// How strongly two colours contrast, from 1 (the same) to 21 (black and white): the lighter one's
// luminance plus 0.05 over the darker one's plus 0.05. Small print wants at least 4.5.
float ContrastRatio(const Color& first, const Color& second);

}  // namespace platform
