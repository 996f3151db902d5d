/*
 * Provides interpolation, wrapping, angle and smoothing arithmetic on single floats. The angle
 * functions reduce their problem to a shortest signed difference built on Repeat, then continue
 * with the plain versions. The functions keep no state; damping carries its speed in the caller's
 * velocity variable.
 */
#include "platform/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace platform::math {

float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

float InverseLerp(float from, float to, float value) {
    if (from == to) {
        return 0;
    }
    return Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
    // The tiny floor keeps the tolerance above zero when both values are 0, since the strict
    // comparison below would otherwise reject equal zeros.
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kTinyFloat * 8);
    return std::fabs(b - a) < tolerance;
}

float Repeat(float t, float length) {
    // Floor, unlike truncation, also wraps negatives upwards: -10 with length 360 gives -10 + 360
    // = 350. The clamp absorbs rounding at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2);
    // Folds a double-length cycle at its middle: 5.5 with length 2 wraps to 1.5, and 2 - |1.5 - 2|
    // = 1.5.
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Within reach the caller's own target is returned, so 350 towards 10 with a step of 30 gives
    // 10 and not 370.
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

// Approximates exp(-x) without calling it: for x = 0.2 it gives about 0.8190 against 0.8187.
float SmoothDampDecay(float x) {
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (!(deltaTime > 0)) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = SmoothDampDecay(omega * deltaTime);
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    float originalTarget = target;
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Both sides agree when the result has passed the target, from below or from above.
    bool overshot = (originalTarget - current > 0) == (result > originalTarget);
    if (overshot) {
        result = originalTarget;
        currentVelocity = 0;
    }
    return result;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    // Re-expresses the target next to current, so 350 towards 10 heads for 370 and the result is
    // not wrapped.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace platform::math
