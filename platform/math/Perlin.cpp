/*
 * Computes repeatable 2D gradient noise from a fixed table, with no state between calls. Noise
 * finds the unit cell around a point, hashes its four corners to gradients and blends their
 * contributions with faded weights. Fbm and Noise01 are built on top of it, so a change to the
 * table or the hashing alters their output as well.
 */
#include "platform/math/Perlin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

// The permutation of the published reference implementation, repeated once so that lookups of
// index + 1 need no wrapping.
constexpr std::array<uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask makes any int a valid index. Column 256 reads entry 0, which is what makes the pattern
// repeat every 256 units.
int Hash(int i) {
    return kPermutation[static_cast<size_t>(i & 255)];
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero slope and curvature at both ends, so neighbouring
// cells join without visible creases.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// The weight comes first here, unlike in the colour Lerp functions.
float Lerp(float t, float a, float b) {
    return a + t * (b - a);
}

// One of eight gradient directions chosen by the hash, dotted with the offset (x, y).
float Grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float Perlin::Noise(float x, float y) {
    // Floor rather than truncation keeps negative coordinates right: -0.25 lies in cell -1, masked
    // to 255, at offset 0.75. The floored value must fit in an int.
    float floorX = std::floor(x);
    float floorY = std::floor(y);
    int cellX = static_cast<int>(floorX) & 255;
    int cellY = static_cast<int>(floorY) & 255;
    x -= floorX;
    y -= floorY;
    float u = Fade(x);
    float v = Fade(y);
    // a and b stand for the left and right columns. Adding 1 to either before the next Hash moves
    // to the upper row.
    int a = Hash(cellX) + cellY;
    int b = Hash(cellX + 1) + cellY;
    // Each gradient is dotted with the offset from its own corner, hence x - 1 and y - 1. At an
    // integer point the lower-left offset is zero and takes all the weight, so the result is 0.
    float bottom = Lerp(u, Grad(Hash(a), x, y), Grad(Hash(b), x - 1, y));
    float top = Lerp(u, Grad(Hash(a + 1), x, y - 1), Grad(Hash(b + 1), x - 1, y - 1));
    return Lerp(v, bottom, top);
}

float Perlin::Fbm(const glm::vec2& point, int octaves) {
    float sum = 0;
    float amplitude = 1;
    glm::vec2 p = point;
    for (int i = 0; i < octaves; ++i) {
        // The sum is not rescaled: three octaves have amplitudes 1 + 0.5 + 0.25 = 1.75, so the
        // result can leave [-1, 1].
        sum += amplitude * Noise(p);
        p *= 2.0f;
        amplitude *= 0.5f;
    }
    return sum;
}

float Perlin::Noise01(float x, float y) {
    return std::clamp((Noise(x, y) + 1.0f) * 0.5f, 0.0f, 1.0f);
}

}  // namespace platform
