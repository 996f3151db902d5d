#pragma once

#include <glm/gtc/quaternion.hpp>
#include <string>

namespace Brightwarp {

// A rotation (quaternion) as a plain record.
struct Rotation3D {
    float W = 1.0f;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    static Rotation3D FromQuaternion(const glm::quat& rotation) {
        return {rotation.w, rotation.x, rotation.y, rotation.z};
    }
    glm::quat ToQuaternion() const { return glm::quat(W, X, Y, Z); }
    // "partial class Rotation {\n  W: 1\n  X: 0\n  Y: 0\n  Z: 0\n}\n"
    std::string ToString() const;
    std::string ToJson() const;
};

}  // namespace Brightwarp
