#pragma once

#include <cstdint>

namespace platform {

// Easing curves. Every tween without an explicit ease uses kDefaultEase (OutQuad): a gentle
// deceleration that suits fades and panel slides. Sequences default to Linear, so the eases of
// their steps show unchanged.
enum class Ease : int32_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the Back eases, and amplitude and period of the Elastic eases, when not given.
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultAmplitude = 1.0f;
inline constexpr float kDefaultPeriod = 0.3f;

struct EaseParameters {
    float overshoot = kDefaultOvershoot;  // Back
    float amplitude = kDefaultAmplitude;  // Elastic (values below 1 are raised to 1)
    float period = kDefaultPeriod;        // Elastic, as a fraction of the duration
};

// The eased fraction for t in 0..1 (t is clamped). Every curve gives 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t, const EaseParameters& parameters = {});

const char* EaseName(Ease ease);

}  // namespace platform
