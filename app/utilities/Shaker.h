#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tessel {

// A noise-driven shake: smooth random values that wander with time, for trembling widgets. Each read
// walks the fractal noise along one of three random directions in the plane.
class Shaker {
public:
    float amount = 1.0f;
    float frequency = 0.1f;
    int octave = 3;
    float time = 0.0f;
    std::vector<glm::vec2> vectors;

    void Update(float deltaTime) { time += frequency * deltaTime; }
    float Scalar();
    glm::vec3 Position();
    // A turn about world up, then about world right, by shake angles in degrees.
    glm::quat YawPitch();
    // A new random start time and three new directions.
    void Reset();
    void ResetIfNeed();

private:
    float Sample(size_t direction) const;
};

}  // namespace tessel
