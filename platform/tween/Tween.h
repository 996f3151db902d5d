#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace platform {

class Object;

namespace detail {
struct TweenCore;
struct SequenceCore;
}  // namespace detail

// A handle to a tween (or a sequence, or a delayed call). Handles are cheap to copy; every copy
// names the same tween. A handle to a killed tween stays safe to use: controls do nothing and
// IsActive() is false.
//
// A tween is created playing, with the default ease (see Ease.h), one loop, no delay, in scaled time,
// and killed when it completes (auto-kill). It reads its start value from its getter when it first
// updates after its delay.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : m_Core(std::move(core)) {}

    // Settings; each returns the handle for chaining.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = kDefaultPeriod);
    // loops: -1 plays without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Kept tweens (auto-kill off) stay after completing and can be played again.
    Tween& SetAutoKill(bool autoKill);
    // Unscaled tweens follow real time and ignore the time scale.
    Tween& SetUnscaled(bool unscaled);
    Tween& SetId(TweenId id);
    // The object the tween animates; killing by target finds it, and the tween is killed silently
    // once the object is removed.
    Tween& SetTarget(const Object* target);
    Tween& SetTarget(const void* target);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Plays from the given end value to the current value instead.
    Tween& From();

    Tween& OnStart(TweenCallback callback);
    Tween& OnUpdate(TweenCallback callback);
    Tween& OnStepComplete(TweenCallback callback);
    Tween& OnComplete(TweenCallback callback);
    Tween& OnRewind(TweenCallback callback);
    Tween& OnKill(TweenCallback callback);

    // Controls.
    Tween& Play();
    Tween& Pause();
    Tween& TogglePause();
    Tween& PlayForward();
    // Plays backwards from the current point towards the start (a smooth rewind); the rewind
    // callback runs when the start is reached.
    Tween& PlayBackwards();
    // Jumps to the start at once and pauses.
    Tween& Rewind(bool includeDelay = true);
    // Jumps to the start and plays forward again.
    Tween& Restart(bool includeDelay = true);
    // Jumps to the end (ignored for endless loops); an auto-kill tween is then killed.
    Tween& Complete();
    // Jumps to a time (seconds since the start, loops included, delay excluded).
    Tween& Goto(float seconds, bool andPlay = false);
    void Kill(bool complete = false);

    // New end value for a value tween of the same type; the start is read again from the current
    // value when snapStartValue is set. Follow with Restart() to play it from the start.
    template <typename T>
    Tween& ChangeEndValue(const T& end, bool snapStartValue = true);
    template <typename T>
    Tween& ChangeEndValue(const T& end, float newDuration, bool snapStartValue = true);
    template <typename T>
    Tween& ChangeStartValue(const T& start);

    // State.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    bool IsInitialized() const;
    explicit operator bool() const { return IsActive(); }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage() const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;

    const std::shared_ptr<detail::TweenCore>& Core() const { return m_Core; }
    friend bool operator==(const Tween& a, const Tween& b) { return a.m_Core == b.m_Core; }

protected:
    void ChangeEndValueImpl(const void* end, size_t typeHash, float newDuration, bool snapStart);
    void ChangeStartValueImpl(const void* start, size_t typeHash);

    std::shared_ptr<detail::TweenCore> m_Core;
};

// A timeline of tweens, intervals and callbacks played as one tween. Steps appended while the
// sequence plays start after what is already in it; steps appended after it completed play at once
// (a completed sequence is brought back to play them, also when auto-kill had removed it).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    Sequence& Append(const Tween& tween);
    // Starts at the same time as the step appended or joined last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float atSeconds, TweenCallback callback);

private:
    detail::SequenceCore* SeqCore() const;
};

}  // namespace platform

#include "platform/tween/TweenCore.h"

namespace platform {

template <typename T>
Tween& Tween::ChangeEndValue(const T& end, bool snapStartValue) {
    ChangeEndValueImpl(&end, typeid(T).hash_code(), -1, snapStartValue);
    return *this;
}
template <typename T>
Tween& Tween::ChangeEndValue(const T& end, float newDuration, bool snapStartValue) {
    ChangeEndValueImpl(&end, typeid(T).hash_code(), newDuration, snapStartValue);
    return *this;
}
template <typename T>
Tween& Tween::ChangeStartValue(const T& start) {
    ChangeStartValueImpl(&start, typeid(T).hash_code());
    return *this;
}

}  // namespace platform
