#pragma once

#include <glm/vec2.hpp>

namespace platform {

// Gradient noise over the plane after the improved-noise scheme (quintic fade, hashed gradients from a
// fixed permutation of 0..255). Values lie in about [-1, 1], are 0 at every integer point and repeat
// every 256 units.
class Perlin {
public:
    static float Noise(float x, float y);
    static float Noise(const glm::vec2& point) { return Noise(point.x, point.y); }
    // The same noise moved into [0, 1] (half-way at the integer points), clamped there.
    static float Noise01(float x, float y);

    // Fractal sum (fractional Brownian motion): `octaves` layers of noise, each at twice the frequency
    // and half the amplitude of the one before. No octaves give 0.
    static float Fbm(const glm::vec2& point, int octaves);
};

}  // namespace platform
