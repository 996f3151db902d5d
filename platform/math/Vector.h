#pragma once

#include <glm/glm.hpp>
#include <string>

namespace platform::math {

// Vector helpers in the frame of Rotation.h (left-handed, +x right, +y up, +z forward).

inline constexpr glm::vec3 kRight{1, 0, 0};
inline constexpr glm::vec3 kUp{0, 1, 0};
inline constexpr glm::vec3 kForward{0, 0, 1};

// Unit vector, or zero for a vector too short to normalise.
glm::vec3 SafeNormalize(glm::vec3 v);

// Unsigned angle between two directions in degrees (0..180); 0 when either is zero.
float Angle(glm::vec3 from, glm::vec3 to);
// The angle from `from` to `to` seen around `axis`: positive when turning from `from` to `to` is a
// positive rotation about the axis (see Rotation.h). SignedAngle(forward, right, up) = 90.
float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);

glm::vec3 Project(glm::vec3 v, glm::vec3 onNormal);
glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 planeNormal);
glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength);

glm::vec3 Lerp(glm::vec3 from, glm::vec3 to, float t);  // t clamped to 0..1
glm::vec2 Lerp(glm::vec2 from, glm::vec2 to, float t);
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta);
glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDistanceDelta);

// SmoothDamp (Scalar.h) on the whole vector: the change is limited in length by maxSpeed * smoothTime.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& currentVelocity, float smoothTime,
                     float maxSpeed, float deltaTime);

// The text form of log lines and object names: "(1.50, 0.00, -3.00)" with two decimals, and
// "(1, 0, -2)" for an integer triple.
std::string ToText(const glm::vec3& v);
std::string ToText(const glm::ivec3& v);

}  // namespace platform::math
