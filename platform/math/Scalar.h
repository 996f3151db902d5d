#pragma once

namespace platform::math {

// The smallest positive float, the absolute floor of Approximately.
inline constexpr float kTinyFloat = 1.401298464e-45f;

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}
constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

float Lerp(float from, float to, float t);  // t clamped to 0..1
float LerpUnclamped(float from, float to, float t);
// Where value lies between from and to, clamped to 0..1; 0 when from equals to.
float InverseLerp(float from, float to, float value);

// Equal within max(1e-6 * max(|a|, |b|), 8 * kTinyFloat): relative for ordinary values, and so exact
// equality near zero (Approximately(0, 1e-7f) is false).
bool Approximately(float a, float b);

// t wrapped into [0, length).
float Repeat(float t, float length);
// t bouncing between 0 and length.
float PingPong(float t, float length);

// Angles in degrees.
// The shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
// Interpolates along the shortest way round; t clamped to 0..1. The result is not wrapped.
float LerpAngle(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);

// Moves current towards target like a critically damped spring that reaches it in about smoothTime
// seconds, never faster than maxSpeed and never past the target. currentVelocity carries the speed
// from call to call. A deltaTime of 0 or less leaves everything unchanged.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime);

// The damping factor of one step of SmoothDamp, shared with the vector form.
float SmoothDampDecay(float omegaTimesDelta);

}  // namespace platform::math
