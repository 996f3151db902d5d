/*
 * Vector geometry and movement helpers that accept inputs of any length and give defined results
 * for zero vectors. Projection onto a plane builds on projection onto a line, and signed angles
 * build on unsigned ones. Damping takes its decay factor from the scalar code and its speed limit
 * from ClampMagnitude, with the velocity held by the caller between calls.
 */
#include "platform/math/Vector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/math/Scalar.h"

namespace platform::math {
namespace {

constexpr float kMinLength = 1e-5f;
// Compared in Angle with the product of the two lengths, after the square root has been taken.
constexpr float kMinSquaredProduct = 1e-15f;
constexpr float kRadToDeg = 57.29577951308232f;

}  // namespace

glm::vec3 SafeNormalize(glm::vec3 v) {
    float length = glm::length(v);
    // Dividing by a length near zero would magnify noise or give NaN, so such vectors become zero.
    return length > kMinLength ? v / length : glm::vec3(0);
}

float Angle(glm::vec3 from, glm::vec3 to) {
    float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < kMinSquaredProduct) {
        return 0;
    }
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN.
    float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRadToDeg;
}

float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    float angle = Angle(from, to);
    // The cross product tells on which side of the axis to lies. For parallel or opposite vectors
    // it is zero, so the angle stays positive.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

glm::vec3 Project(glm::vec3 v, glm::vec3 onNormal) {
    float squared = glm::dot(onNormal, onNormal);
    if (squared < 1e-12f) {
        return glm::vec3(0);
    }
    // Dividing by the squared length cancels the length of onNormal: (1, 2, 3) onto (0, 0, 2)
    // gives 6 / 4 = 1.5, hence (0, 0, 3).
    return onNormal * (glm::dot(v, onNormal) / squared);
}

glm::vec3 ProjectOnPlane(glm::vec3 v, glm::vec3 planeNormal) {
    return v - Project(v, planeNormal);
}

glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength) {
    float squared = glm::dot(v, v);
    // Comparing squares saves the root for vectors already short enough.
    if (squared > maxLength * maxLength) {
        return v * (maxLength / std::sqrt(squared));
    }
    return v;
}

glm::vec3 Lerp(glm::vec3 from, glm::vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
glm::vec2 Lerp(glm::vec2 from, glm::vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

template <class V>
V MoveTowardsImpl(V current, V target, float maxDistanceDelta) {
    V delta = target - current;
    float squared = glm::dot(delta, delta);
    // Equal points return first because the division below needs a non-zero distance. The sign
    // check is needed since squaring would make a step of -4 look like a reach of 4; a negative
    // step moves away from the target.
    if (squared == 0 || (maxDistanceDelta >= 0 && squared <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(squared) * maxDistanceDelta;
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}
glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDistanceDelta) {
    return MoveTowardsImpl(current, target, maxDistanceDelta);
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& currentVelocity, float smoothTime,
                     float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0)) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = SmoothDampDecay(omega * deltaTime);
    // Limits the length of the whole offset, not each axis, so a capped move still heads straight
    // for the target.
    glm::vec3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    glm::vec3 originalTarget = target;
    target = current - change;
    glm::vec3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    glm::vec3 result = target + (change + temp) * decay;
    // A positive product means the result lies beyond the target in the direction of travel. When
    // current already equals the target the product is 0, so remaining velocity still carries the
    // point on.
    if (glm::dot(originalTarget - current, result - originalTarget) > 0) {
        result = originalTarget;
        currentVelocity = glm::vec3(0);
    }
    return result;
}

std::string ToText(const glm::vec3& v) {
    char text[96];
    // Adding 0 turns a negative zero into "0.00".
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x + 0.0f, v.y + 0.0f, v.z + 0.0f);
    return text;
}

std::string ToText(const glm::ivec3& v) {
    // Appended piece by piece: g++ 12 at -O3 misreads "(" + std::string&& as an overflowing copy.
    std::string text = "(";
    text += std::to_string(v.x);
    text += ", ";
    text += std::to_string(v.y);
    text += ", ";
    text += std::to_string(v.z);
    text += ')';
    return text;
}

}  // namespace platform::math
