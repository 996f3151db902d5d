#include "platform/tween/Ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2 * kPi;

float PowerIn(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float PowerOut(float t, int n) {
    return 1 - std::pow(1 - t, static_cast<float>(n));
}
float PowerInOut(float t, int n) {
    if (t < 0.5f) {
        return std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n));
    }
    return 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

struct ElasticShape {
    float amplitude;
    float phase;
};
ElasticShape Elastic(const EaseParameters& p) {
    if (p.amplitude < 1) {
        return {1, p.period / 4};
    }
    return {p.amplitude, p.period / kTwoPi * std::asin(1 / p.amplitude)};
}

float ElasticIn(float t, const EaseParameters& p) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    auto [a, s] = Elastic(p);
    float u = t - 1;
    return -(a * std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / p.period));
}
float ElasticOut(float t, const EaseParameters& p) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    auto [a, s] = Elastic(p);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p.period) + 1;
}
float ElasticInOut(float t, const EaseParameters& p) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    auto [a, s] = Elastic(p);
    float u = 2 * t - 1;
    float wave = std::sin((u - s) * kTwoPi / p.period);
    if (u < 0) {
        return -0.5f * a * std::pow(2.0f, 10 * u) * wave;
    }
    return 0.5f * a * std::pow(2.0f, -10 * u) * wave + 1;
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseParameters& p) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const float s = p.overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return PowerIn(t, 2);
        case Ease::OutQuad:
            return PowerOut(t, 2);
        case Ease::InOutQuad:
            return PowerInOut(t, 2);
        case Ease::InCubic:
            return PowerIn(t, 3);
        case Ease::OutCubic:
            return PowerOut(t, 3);
        case Ease::InOutCubic:
            return PowerInOut(t, 3);
        case Ease::InQuart:
            return PowerIn(t, 4);
        case Ease::OutQuart:
            return PowerOut(t, 4);
        case Ease::InOutQuart:
            return PowerInOut(t, 4);
        case Ease::InQuint:
            return PowerIn(t, 5);
        case Ease::OutQuint:
            return PowerOut(t, 5);
        case Ease::InOutQuint:
            return PowerInOut(t, 5);
        case Ease::InExpo:
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) {
                return t <= 0 ? 0 : 1;
            }
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InElastic:
            return ElasticIn(t, p);
        case Ease::OutElastic:
            return ElasticOut(t, p);
        case Ease::InOutElastic:
            return ElasticInOut(t, p);
        case Ease::InBack:
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            float s2 = s * 1.525f;
            float u = 2 * t;
            if (u < 1) {
                return 0.5f * (u * u * ((s2 + 1) * u - s2));
            }
            u -= 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        case Ease::InBounce:
            return 1 - BounceOut(1 - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    }
    return t;
}

const char* EaseName(Ease ease) {
    static constexpr const char* kNames[] = {
        "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
        "InBounce",  "OutBounce",  "InOutBounce"};
    auto index = static_cast<size_t>(ease);
    return index < std::size(kNames) ? kNames[index] : "Unknown";
}

}  // namespace platform
