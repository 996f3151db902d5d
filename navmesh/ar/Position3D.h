#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace Brightwarp {

// A position as a plain record, for saving and sending.
struct Position3D {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    static Position3D FromVector3(const glm::vec3& position) { return {position.x, position.y, position.z}; }
    glm::vec3 ToVector3() const { return {X, Y, Z}; }
    // "class Position3D {\n  X: 1\n  Y: 2\n  Z: 3\n}\n"
    std::string ToString() const;
    // The fields by name, pretty-printed.
    std::string ToJson() const;
};

}  // namespace Brightwarp
