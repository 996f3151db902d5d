#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform::math {

// Rotations in the layer's fixed frame: left-handed, +x right, +y up, +z forward. A positive angle
// about an axis turns clockwise as seen from the axis' positive end looking towards the origin, so 90
// degrees about +y takes forward (0, 0, 1) to right (1, 0, 0), 90 degrees about +x takes forward to
// down (0, -1, 0) and 90 degrees about +z takes right to up.
// Rotations are glm quaternions applied as q * v; q1 * q2 applies q2 first.
//
// Euler angles are degrees (x, y, z) applied z first, then x, then y: q = qy * qx * qz.

glm::quat AngleAxis(float degrees, glm::vec3 axis);
glm::quat EulerToQuaternion(glm::vec3 degrees);
// Angles in [0, 360) with x (pitch) in [0, 90] or [270, 360). At pitch +-90 the z angle is 0 and the
// whole turn about y goes into y.
glm::vec3 QuaternionToEuler(glm::quat rotation);

// The rotation whose +z points along forward and whose +y is as close to up as possible. A zero
// forward gives the identity; a forward parallel to up turns the shortest way from +z.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0, 1, 0));
// The shortest rotation taking direction from onto direction to.
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);

// The angle in degrees (0..180) of the rotation taking a to b.
float Angle(glm::quat a, glm::quat b);
// Spherical interpolation the short way round; Slerp clamps t to 0..1.
glm::quat Slerp(glm::quat a, glm::quat b, float t);
glm::quat SlerpUnclamped(glm::quat a, glm::quat b, float t);
// Normalised linear interpolation the short way round, t clamped to 0..1.
glm::quat Lerp(glm::quat a, glm::quat b, float t);
// Turns from towards to by at most maxDegrees (a negative value turns away).
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);
// Turns the vector current towards target by at most maxRadians and moves its length towards the
// target's by at most maxMagnitudeDelta (0 keeps the length). Opposite vectors turn about an axis
// square to them; a zero vector only changes its length.
glm::vec3 RotateTowards(glm::vec3 current, glm::vec3 target, float maxRadians, float maxMagnitudeDelta);

glm::vec3 Forward(glm::quat rotation);  // rotation * (0, 0, 1)
glm::vec3 Right(glm::quat rotation);    // rotation * (1, 0, 0)
glm::vec3 Up(glm::quat rotation);       // rotation * (0, 1, 0)

// Translation * rotation * scale.
glm::mat4 TrsMatrix(glm::vec3 position, glm::quat rotation, glm::vec3 scale);

}  // namespace platform::math
