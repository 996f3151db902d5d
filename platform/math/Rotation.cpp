/*
 * Builds, converts, compares and blends rotations held as glm quaternions, and turns vectors by
 * limited steps. Angles are in degrees, except in the vector form of RotateTowards, which takes
 * radians. EulerToQuaternion and QuaternionToEuler share one axis order and must change together.
 * SlerpUnclamped does the work for Slerp and for the quaternion RotateTowards. Zero axes,
 * directions and quaternions are caught before they can cause a division by zero.
 */
#include "platform/math/Rotation.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Vector.h"

namespace platform::math {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and the step below makes it 270.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) {
        wrapped += 360.0;
    }
    float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;  // a tiny negative angle must not come out as 360
}

// A zero quaternion becomes the identity; the glm::quat constructor takes w first.
glm::quat Normalized(glm::quat q) {
    float length = glm::length(q);
    return length > 0 ? q / length : glm::quat(1, 0, 0, 0);
}

}  // namespace

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
    glm::vec3 unit = SafeNormalize(axis);
    if (unit == glm::vec3(0)) {
        return glm::quat(1, 0, 0, 0);
    }
    // A quaternion holds half the angle: 90 degrees about an axis gives w = cos 45 = 0.707 and a
    // vector part 0.707 long.
    double half = degrees * kDegToRad * 0.5;
    float s = static_cast<float>(std::sin(half));
    return glm::quat(static_cast<float>(std::cos(half)), unit.x * s, unit.y * s, unit.z * s);
}

glm::quat EulerToQuaternion(glm::vec3 degrees) {
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

glm::vec3 QuaternionToEuler(glm::quat rotation) {
    glm::quat q = Normalized(rotation);
    double w = q.w, x = q.x, y = q.y, z = q.z;
    // Elements of the rotation matrix R = Ry * Rx * Rz that the angles are read from.
    double r00 = 1 - 2 * (y * y + z * z);
    double r01 = 2 * (x * y - w * z);
    double r10 = 2 * (x * y + w * z);
    double r11 = 1 - 2 * (x * x + z * z);
    double r12 = 2 * (y * z - w * x);
    double r20 = 2 * (x * z - w * y);
    double r21 = 2 * (y * z + w * x);

    // In this order r12 is minus the sine of the pitch. The clamp absorbs rounding just past 1.
    double sinPitch = std::clamp(-r12, -1.0, 1.0);
    // r10 and r11 are the sine and cosine of the roll, both scaled by cos pitch, so their length
    // is cos pitch and never negative. Pitch therefore lies within -90 to 90 before wrapping, and
    // -30 is returned as 330.
    double cosPitch = std::hypot(r10, r11);
    double pitch = std::atan2(sinPitch, cosPitch);
    // Near pitch +-90 the roll is barely determined; reading the yaw for the chosen roll from elements of
    // size ~1 keeps the rebuilt rotation exact, and at +-90 itself the roll is set to 0.
    double roll = cosPitch > 1e-6 ? std::atan2(r10, r11) : 0.0;
    double cosRoll = std::cos(roll);
    double sinRoll = std::sin(roll);
    // Undoing the roll leaves Ry * Rx, whose first column holds cos yaw and minus sin yaw; these
    // two terms pick out the sine and the cosine.
    double yaw = std::atan2(r21 * sinRoll - r20 * cosRoll, r00 * cosRoll - r01 * sinRoll);
    return {WrapDegrees(pitch * kRadToDeg), WrapDegrees(yaw * kRadToDeg), WrapDegrees(roll * kRadToDeg)};
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    glm::vec3 z = SafeNormalize(forward);
    if (z == glm::vec3(0)) {
        return glm::quat(1, 0, 0, 0);
    }
    glm::vec3 x = SafeNormalize(glm::cross(up, z));
    // The cross product vanishes when up is zero or parallel to the view direction. The roll is
    // then undetermined, so the direct turn from kForward is used.
    if (x == glm::vec3(0)) {
        return FromToRotation(kForward, z);
    }
    // z and x are perpendicular unit vectors, so y needs no normalising, and this order makes the
    // basis right-handed, as quat_cast needs.
    glm::vec3 y = glm::cross(z, x);
    return Normalized(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
    glm::vec3 a = SafeNormalize(from);
    glm::vec3 b = SafeNormalize(to);
    if (a == glm::vec3(0) || b == glm::vec3(0)) {
        return glm::quat(1, 0, 0, 0);
    }
    float d = glm::dot(a, b);
    if (d > 1.0f - 1e-6f) {
        return glm::quat(1, 0, 0, 0);
    }
    // For opposite vectors the formula at the end would shrink to a zero quaternion. Any
    // perpendicular axis gives a valid half turn; kUp steps in when a lies along kRight.
    if (d < -1.0f + 1e-6f) {
        glm::vec3 axis = glm::cross(kRight, a);
        if (glm::dot(axis, axis) < 1e-6f) {
            axis = glm::cross(kUp, a);
        }
        return AngleAxis(180.0f, axis);
    }
    glm::vec3 axis = glm::cross(a, b);
    // 1 + cos and the sine-long cross product are in the ratio of the half-angle cosine and sine,
    // so normalising is enough. Perpendicular vectors give length sqrt(2) and w = 0.707, a turn of
    // 90 degrees.
    return Normalized(glm::quat(1.0f + d, axis.x, axis.y, axis.z));
}

float Angle(glm::quat a, glm::quat b) {
    // In double and through atan2: acos of a float dot product cannot resolve angles below ~0.05 degrees.
    glm::dquat da(a.w, a.x, a.y, a.z);
    glm::dquat db(b.w, b.x, b.y, b.z);
    double la = glm::length(da);
    double lb = glm::length(db);
    if (la == 0 || lb == 0) {
        return 0;
    }
    glm::dquat relative = glm::conjugate(da / la) * (db / lb);
    double vectorLength =
        std::sqrt(relative.x * relative.x + relative.y * relative.y + relative.z * relative.z);
    // q and -q are the same rotation, so the sign of w is dropped and the result lies between 0
    // and 180.
    return static_cast<float>(2.0 * std::atan2(vectorLength, std::fabs(relative.w)) * kRadToDeg);
}

glm::quat SlerpUnclamped(glm::quat a, glm::quat b, float t) {
    a = Normalized(a);
    b = Normalized(b);
    float d = glm::dot(a, b);
    // Negating one end leaves its rotation unchanged but makes the blend take the shorter arc.
    if (d < 0) {
        b = -b;
        d = -d;
    }
    // For nearly equal rotations sin(theta) approaches zero and the division below loses
    // precision, so a normalised straight blend is used.
    if (d > 0.9995f) {
        return Normalized(a + (b - a) * t);
    }
    float theta = std::acos(std::min(d, 1.0f));
    float s = std::sin(theta);
    // At t = 0 the weights are 1 and 0, at t = 1 they are 0 and 1; values outside that range
    // continue along the same arc.
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Normalized(a * wa + b * wb);
}

glm::quat Slerp(glm::quat a, glm::quat b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

glm::quat Lerp(glm::quat a, glm::quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (glm::dot(a, b) < 0) {
        b = -b;
    }
    return Normalized(a * (1 - t) + b * t);
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    float angle = Angle(from, to);
    // Also avoids dividing by zero below.
    if (angle == 0) {
        return Normalized(to);
    }
    // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 prevents overshooting.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

namespace {

// Returns a unit vector perpendicular to the direction, switching to kRight when the direction
// runs along kUp.
glm::vec3 SquareTo(glm::vec3 direction) {
    glm::vec3 axis = glm::cross(direction, kUp);
    if (glm::dot(axis, axis) < 1e-12f) {
        axis = glm::cross(direction, kRight);
    }
    return glm::normalize(axis);
}

// Snapping to a target within reach prevents overshoot: with a step of 2, 3 towards 10 gives 5,
// and 9 gives 10.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

// Direction and length change independently, each under its own limit.
glm::vec3 RotateTowards(glm::vec3 current, glm::vec3 target, float maxRadians, float maxMagnitudeDelta) {
    const float currentLength = glm::length(current);
    const float targetLength = glm::length(target);
    const float length = MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    // A vector this short has no usable direction, so only the length is stepped, along whichever
    // vector has one; if neither has, the result is zero.
    if (currentLength < 1e-6f || targetLength < 1e-6f) {
        return currentLength < 1e-6f ? target * (targetLength < 1e-6f ? 0.0f : length / targetLength)
                                     : current * (length / currentLength);
    }
    const glm::vec3 from = current / currentLength;
    const glm::vec3 to = target / targetLength;
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians) {
        return to * length;
    }
    glm::vec3 axis = glm::cross(from, to);
    // Opposite vectors have no cross product to turn about, so a perpendicular axis is chosen
    // instead.
    axis = glm::dot(axis, axis) < 1e-12f ? SquareTo(from) : glm::normalize(axis);
    return glm::angleAxis(maxRadians, axis) * from * length;
}

glm::vec3 Forward(glm::quat rotation) {
    return rotation * kForward;
}
glm::vec3 Right(glm::quat rotation) {
    return rotation * kRight;
}
glm::vec3 Up(glm::quat rotation) {
    return rotation * kUp;
}

glm::mat4 TrsMatrix(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    glm::mat4 m = glm::mat4_cast(rotation);
    // Scaling the columns of the rotation equals rotation * scale, so a point is scaled along its
    // local axes first, then rotated, then moved.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(position, 1);
    return m;
}

}  // namespace platform::math
