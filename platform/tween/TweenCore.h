#pragma once

// Internal state of tweens, shared by the handles, the sequences and the per-device manager.

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace platform {

struct LifeBlock;

namespace detail {

class TweenManager;

struct TweenCore {
    virtual ~TweenCore() = default;

    // Identity.
    int64_t serial = 0;
    TweenManager* manager = nullptr;
    TweenCore* parent = nullptr;  // the sequence that drives this tween
    TweenId id;
    const void* target = nullptr;
    std::weak_ptr<LifeBlock> targetLife;
    bool hasTargetLife = false;

    // Settings.
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    EaseParameters easeParameters;
    bool autoKill = true;
    bool unscaled = false;
    bool relative = false;
    bool from = false;

    // State.
    bool killed = false;
    bool killedByAutoKill = false;
    bool playing = true;
    bool backwards = false;
    bool started = false;      // the start callback ran
    bool initialized = false;  // start values were read
    bool complete = false;
    float delayElapsed = 0;
    bool delayDone = false;
    float position = 0;  // seconds since the start over all loops, delay excluded
    int completedLoops = 0;

    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onRewind, onKill;

    bool Infinite() const { return loops < 0; }
    float TotalDuration() const {
        return Infinite() ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
    }
    // What the tween occupies on a sequence's timeline.
    float TimelineDuration() const { return delay + duration * static_cast<float>(loops < 0 ? 1 : loops); }
    bool TargetGone() const;

    // Reads start values; runs once before the first update after the delay.
    virtual void Startup() {}
    // Applies the eased fraction of the current loop.
    virtual void Apply(float eased) { (void)eased; }
    // Called when the tween is rewound to its start before it first ran (sequences reset children).
    virtual void ResetChildren() {}
    virtual bool ChangeEnd(const void* value, size_t typeHash, bool snapStart) {
        (void)value, (void)typeHash, (void)snapStart;
        return false;
    }
    virtual bool ChangeStart(const void* value, size_t typeHash) {
        (void)value, (void)typeHash;
        return false;
    }
};

template <typename T>
T Interpolate(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <>
inline glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float t) {
    return glm::slerp(from, to, t);
}

// A tween of one value through a getter and a setter.
template <typename T>
struct ValueCore : TweenCore {
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T startValue{};
    T endValue{};
    T given{};  // the end value as given (an offset when relative)

    void Startup() override {
        T current = getter();
        T end = relative ? Offset(current, given) : given;
        if (from) {
            startValue = end;
            endValue = current;
        } else {
            startValue = current;
            endValue = end;
        }
    }
    void Apply(float eased) override { setter(Interpolate(startValue, endValue, eased)); }
    bool ChangeEnd(const void* value, size_t typeHash, bool snapStart) override {
        if (typeHash != typeid(T).hash_code()) {
            return false;
        }
        given = *static_cast<const T*>(value);
        if (snapStart || !initialized) {
            startValue = getter();
            initialized = true;
        }
        endValue = relative ? Offset(startValue, given) : given;
        return true;
    }
    bool ChangeStart(const void* value, size_t typeHash) override {
        if (typeHash != typeid(T).hash_code()) {
            return false;
        }
        if (!initialized) {
            Startup();
            initialized = true;
        }
        startValue = *static_cast<const T*>(value);
        return true;
    }
    static T Offset(const T& base, const T& offset) {
        if constexpr (std::is_same_v<T, glm::quat>) {
            return base * offset;
        } else {
            return base + offset;
        }
    }
};

// A sequence: child tweens and callbacks on a timeline.
struct SequenceCore : TweenCore {
    struct Step {
        float start = 0;
        std::shared_ptr<TweenCore> tween;  // null for callbacks
        TweenCallback callback;
    };
    std::vector<Step> steps;
    float lastStepStart = 0;
    float timelineTime = -1;  // where the children were last driven to; -1 before the first run
    // The steps before this index are behind the timeline for good while it plays forward: finished
    // tweens and callbacks already run. Forward drives start after them, so that a long-lived
    // sequence that keeps growing costs a frame only what its current steps cost.
    size_t passedSteps = 0;

    void Apply(float eased) override;
    void ResetChildren() override;
    void AddStep(Step step);
    void DriveChildren(float from, float to);
    static bool StepPassed(const Step& step, float time);
};

// Moves a tween to a position (seconds, loops included, delay excluded), applying its value and
// running its callbacks.
void GotoPosition(TweenCore& core, float position);
// Moves a tween back to its start without the rewind callback (rewind and restart).
void GotoStart(TweenCore& core);

}  // namespace detail
}  // namespace platform
