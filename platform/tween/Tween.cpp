#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"

namespace platform {
namespace detail {

bool TweenCore::TargetGone() const {
    if (!hasTargetLife) {
        return false;
    }
    auto life = targetLife.lock();
    return !life || !life->alive;
}

namespace {

struct LoopPoint {
    int index = 0;
    float fraction = 0;
};

LoopPoint LocateInLoop(const TweenCore& c, float position, bool towardsEnd) {
    if (c.duration <= 0) {
        return {c.Infinite() ? 0 : std::max(0, c.loops - 1), towardsEnd ? 1.0f : 0.0f};
    }
    int index = static_cast<int>(std::floor(position / c.duration));
    if (!c.Infinite() && index >= c.loops) {
        index = c.loops - 1;
    }
    index = std::max(index, 0);
    float local = std::clamp(position - static_cast<float>(index) * c.duration, 0.0f, c.duration);
    if (c.loopType == LoopType::Yoyo && index % 2 == 1) {
        local = c.duration - local;
    }
    return {index, local / c.duration};
}

int CompletedLoopsAt(const TweenCore& c, float position, bool towardsEnd) {
    if (c.duration <= 0) {
        return towardsEnd ? std::max(c.loops, 1) : 0;
    }
    int done = static_cast<int>(std::floor(position / c.duration));
    return c.Infinite() ? done : std::min(done, c.loops);
}

void GotoPositionImpl(TweenCore& c, float position, bool towardsEnd) {
    const float total = c.TotalDuration();
    position = std::max(0.0f, c.Infinite() ? position : std::min(position, total));
    if (!c.initialized) {
        c.initialized = true;
        c.Startup();
    }
    if (!c.started) {
        c.started = true;
        if (c.onStart) {
            c.onStart();
        }
        if (c.killed) {
            return;
        }
    }
    const float before = c.position;
    const int loopBefore = LocateInLoop(c, before, towardsEnd).index;
    LoopPoint point = LocateInLoop(c, position, towardsEnd);
    if (point.index > loopBefore && c.loopType == LoopType::Restart) {
        c.Apply(Evaluate(c.ease, 1.0f, c.easeParameters));  // finish the loop that ended
        c.ResetChildren();
    }
    c.Apply(Evaluate(c.ease, point.fraction, c.easeParameters));
    c.position = position;
    if (c.killed) {
        return;
    }

    int completed = CompletedLoopsAt(c, position, towardsEnd);
    bool stepDone = completed > c.completedLoops;
    c.completedLoops = completed;
    if (stepDone && c.onStepComplete) {
        c.onStepComplete();
    }
    if (c.onUpdate) {
        c.onUpdate();
    }
    if (c.killed) {
        return;
    }

    bool atEnd = !c.Infinite() && (c.duration > 0 ? position >= total : towardsEnd);
    if (atEnd && !c.backwards) {
        if (!c.complete) {
            c.complete = true;
            if (!c.parent) {
                c.playing = false;
            }
            if (c.onComplete) {
                c.onComplete();
            }
        }
        return;
    }
    c.complete = false;
    if (position <= 0 && c.backwards && (before > 0 || c.duration <= 0)) {
        if (!c.parent) {
            c.playing = false;
        }
        if (c.onRewind) {
            c.onRewind();
        }
    }
}

void DriveChild(TweenCore& child, float localTime, bool backwards) {
    if (child.TargetGone() || child.killed) {
        return;
    }
    child.backwards = backwards;
    float position = localTime - child.delay;
    if (position < 0) {
        if (child.initialized && child.position > 0) {
            GotoPositionImpl(child, 0, false);
        }
        return;
    }
    GotoPositionImpl(child, position, !backwards);
}

}  // namespace

void GotoPosition(TweenCore& core, float position) {
    GotoPositionImpl(core, position, !core.backwards);
}

void GotoStart(TweenCore& core) {
    core.backwards = false;
    GotoPositionImpl(core, 0, false);
    core.ResetChildren();
}

void SequenceCore::Apply(float eased) {
    float time = eased * duration;
    float from = timelineTime;
    timelineTime = time;
    DriveChildren(from, time);
}

void SequenceCore::ResetChildren() {
    timelineTime = -1;
    passedSteps = 0;
    for (auto& step : steps) {
        if (step.tween) {
            step.tween->position = 0;
            step.tween->complete = false;
            step.tween->completedLoops = 0;
            step.tween->ResetChildren();
        }
    }
}

void SequenceCore::AddStep(Step step) {
    float end = step.start + (step.tween ? step.tween->TimelineDuration() : 0.0f);
    auto at = std::upper_bound(steps.begin(), steps.end(), step.start,
                               [](float start, const Step& s) { return start < s.start; });
    passedSteps = std::min(passedSteps, static_cast<size_t>(at - steps.begin()));
    steps.insert(at, std::move(step));
    duration = std::max(duration, end);
}

// Whether a forward drive from `time` on leaves the step alone, as every later forward drive will.
bool SequenceCore::StepPassed(const Step& step, float time) {
    if (!step.tween) {
        return step.start <= time;
    }
    float end = step.start + step.tween->TimelineDuration();
    return end < time || (step.tween->complete && end <= time);
}

void SequenceCore::DriveChildren(float from, float to) {
    if (to >= from) {
        // Steps are kept in order of their start: after the first that starts beyond `to`, none
        // has anything to do.
        for (size_t i = passedSteps; i < steps.size() && !killed && steps[i].start <= to; ++i) {
            const float start = steps[i].start;
            if (!steps[i].tween) {
                if (start > from) {
                    TweenCallback callback = steps[i].callback;  // the callback may append steps
                    if (callback) {
                        callback();
                    }
                }
                continue;
            }
            if (StepPassed(steps[i], from)) {
                continue;
            }
            std::shared_ptr<TweenCore> child = steps[i].tween;
            DriveChild(*child, to - start, false);
        }
        while (!killed && passedSteps < steps.size() && StepPassed(steps[passedSteps], to)) {
            ++passedSteps;
        }
        return;
    }
    passedSteps = 0;
    for (size_t i = steps.size(); i-- > 0 && !killed;) {
        if (i >= steps.size()) {
            continue;
        }
        const float start = steps[i].start;
        if (!steps[i].tween) {
            if (start <= from && start > to) {
                TweenCallback callback = steps[i].callback;
                if (callback) {
                    callback();
                }
            }
            continue;
        }
        std::shared_ptr<TweenCore> child = steps[i].tween;
        float end = start + child->TimelineDuration();
        if (!child->initialized || start > from || end < to) {
            continue;
        }
        DriveChild(*child, std::max(0.0f, to - start), true);
    }
}

}  // namespace detail

namespace {
bool Controllable(const std::shared_ptr<detail::TweenCore>& core) {
    return core && !core->killed && !core->parent;
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (m_Core) {
        m_Core->ease = ease;
    }
    return *this;
}
Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (m_Core) {
        m_Core->ease = ease;
        m_Core->easeParameters.overshoot = overshootOrAmplitude;
        m_Core->easeParameters.amplitude = overshootOrAmplitude;
        m_Core->easeParameters.period = period;
    }
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (m_Core && !m_Core->initialized) {
        m_Core->loops = loops < 0 ? -1 : std::max(loops, 1);
        m_Core->loopType = type;
    }
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (m_Core && !m_Core->initialized) {
        m_Core->delay = std::max(seconds, 0.0f);
    }
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (m_Core) {
        m_Core->autoKill = autoKill;
    }
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (m_Core) {
        m_Core->unscaled = unscaled;
    }
    return *this;
}
Tween& Tween::SetId(TweenId id) {
    if (m_Core) {
        m_Core->id = std::move(id);
    }
    return *this;
}
Tween& Tween::SetTarget(const Object* target) {
    if (m_Core) {
        m_Core->target = target;
        m_Core->hasTargetLife = target != nullptr;
        m_Core->targetLife = target ? std::weak_ptr<LifeBlock>(target->Life()) : std::weak_ptr<LifeBlock>();
    }
    return *this;
}
Tween& Tween::SetTarget(const void* target) {
    if (m_Core) {
        m_Core->target = target;
        m_Core->hasTargetLife = false;
        m_Core->targetLife.reset();
    }
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (m_Core && !m_Core->initialized) {
        m_Core->relative = relative;
    }
    return *this;
}
Tween& Tween::From() {
    if (m_Core && !m_Core->initialized) {
        m_Core->from = true;
        // A from-tween shows its start value at once, as if it had been placed there.
        detail::GotoPosition(*m_Core, 0);
    }
    return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
    if (m_Core) {
        m_Core->onStart = std::move(callback);
    }
    return *this;
}
Tween& Tween::OnUpdate(TweenCallback callback) {
    if (m_Core) {
        m_Core->onUpdate = std::move(callback);
    }
    return *this;
}
Tween& Tween::OnStepComplete(TweenCallback callback) {
    if (m_Core) {
        m_Core->onStepComplete = std::move(callback);
    }
    return *this;
}
Tween& Tween::OnComplete(TweenCallback callback) {
    if (m_Core) {
        m_Core->onComplete = std::move(callback);
    }
    return *this;
}
Tween& Tween::OnRewind(TweenCallback callback) {
    if (m_Core) {
        m_Core->onRewind = std::move(callback);
    }
    return *this;
}
Tween& Tween::OnKill(TweenCallback callback) {
    if (m_Core) {
        m_Core->onKill = std::move(callback);
    }
    return *this;
}

Tween& Tween::Play() {
    if (!Controllable(m_Core)) {
        return *this;
    }
    auto& c = *m_Core;
    if ((!c.backwards && c.complete) || (c.backwards && c.position <= 0)) {
        return *this;
    }
    c.playing = true;
    return *this;
}
Tween& Tween::Pause() {
    if (Controllable(m_Core)) {
        m_Core->playing = false;
    }
    return *this;
}
Tween& Tween::TogglePause() {
    if (Controllable(m_Core)) {
        m_Core->playing ? Pause() : Play();
    }
    return *this;
}
Tween& Tween::PlayForward() {
    if (Controllable(m_Core)) {
        m_Core->backwards = false;
        Play();
    }
    return *this;
}
Tween& Tween::PlayBackwards() {
    if (Controllable(m_Core)) {
        m_Core->backwards = true;
        Play();
    }
    return *this;
}
Tween& Tween::Rewind(bool includeDelay) {
    if (!Controllable(m_Core)) {
        return *this;
    }
    auto& c = *m_Core;
    bool moved = c.position > 0 || c.completedLoops > 0 || c.complete;
    c.backwards = false;
    if (c.initialized) {
        detail::GotoStart(c);
    }
    c.playing = false;
    c.complete = false;
    c.completedLoops = 0;
    if (includeDelay) {
        c.delayElapsed = 0;
        c.delayDone = false;
    }
    if (moved && c.onRewind) {
        c.onRewind();
    }
    return *this;
}
Tween& Tween::Restart(bool includeDelay) {
    if (!Controllable(m_Core)) {
        return *this;
    }
    auto& c = *m_Core;
    c.backwards = false;
    if (c.initialized) {
        detail::GotoStart(c);
    }
    c.complete = false;
    c.completedLoops = 0;
    if (includeDelay) {
        c.delayElapsed = 0;
        c.delayDone = false;
    }
    c.playing = true;
    return *this;
}
Tween& Tween::Complete() {
    if (!Controllable(m_Core) || m_Core->Infinite()) {
        return *this;
    }
    auto& c = *m_Core;
    c.backwards = false;
    c.delayDone = true;
    detail::GotoPosition(c, c.TotalDuration());
    if (c.complete && c.autoKill && !c.killed) {
        c.killedByAutoKill = true;
        detail::KillCore(c, false, false);
    }
    return *this;
}
Tween& Tween::Goto(float seconds, bool andPlay) {
    if (!Controllable(m_Core)) {
        return *this;
    }
    auto& c = *m_Core;
    c.delayDone = true;
    detail::GotoPosition(c, seconds);
    c.playing = andPlay && !c.complete;
    return *this;
}
void Tween::Kill(bool complete) {
    if (!m_Core || m_Core->killed) {
        return;
    }
    if (m_Core->parent) {
        Log::Warning("Tween: a tween inside a sequence is killed with its sequence");
        return;
    }
    detail::KillCore(*m_Core, complete, false);
}

void Tween::ChangeEndValueImpl(const void* end, size_t typeHash, float newDuration, bool snapStart) {
    if (!m_Core || m_Core->killed) {
        return;
    }
    if (!m_Core->ChangeEnd(end, typeHash, snapStart)) {
        Log::Warning("Tween: ChangeEndValue needs a value tween of the same value type");
        return;
    }
    if (newDuration >= 0) {
        m_Core->duration = newDuration;
    }
}
void Tween::ChangeStartValueImpl(const void* start, size_t typeHash) {
    if (m_Core && !m_Core->killed && !m_Core->ChangeStart(start, typeHash)) {
        Log::Warning("Tween: ChangeStartValue needs a value tween of the same value type");
    }
}

bool Tween::IsActive() const {
    return m_Core && !m_Core->killed;
}
bool Tween::IsPlaying() const {
    if (!IsActive()) {
        return false;
    }
    const detail::TweenCore* c = m_Core.get();
    while (c->parent) {
        c = c->parent;
    }
    return c->playing && !c->killed;
}
bool Tween::IsComplete() const {
    return m_Core && m_Core->complete;
}
bool Tween::IsBackwards() const {
    return m_Core && m_Core->backwards;
}
bool Tween::IsInitialized() const {
    return m_Core && m_Core->initialized;
}
float Tween::Duration(bool includeLoops) const {
    if (!m_Core) {
        return 0;
    }
    return includeLoops ? m_Core->TotalDuration() : m_Core->duration;
}
float Tween::Elapsed(bool includeLoops) const {
    if (!m_Core) {
        return 0;
    }
    if (includeLoops || m_Core->duration <= 0) {
        return m_Core->position;
    }
    return m_Core->position - static_cast<float>(m_Core->completedLoops) * m_Core->duration;
}
float Tween::ElapsedPercentage() const {
    if (!m_Core || m_Core->Infinite()) {
        return 0;
    }
    float total = m_Core->TotalDuration();
    return total <= 0 ? (m_Core->complete ? 1.0f : 0.0f) : m_Core->position / total;
}
float Tween::Delay() const {
    return m_Core ? m_Core->delay : 0;
}
int Tween::Loops() const {
    return m_Core ? m_Core->loops : 0;
}
int Tween::CompletedLoops() const {
    return m_Core ? m_Core->completedLoops : 0;
}

// Sequences.

detail::SequenceCore* Sequence::SeqCore() const {
    return dynamic_cast<detail::SequenceCore*>(m_Core.get());
}

namespace {

// Whether steps can still be added; a sequence auto-killed after completing comes back.
bool OpenForSteps(detail::SequenceCore* seq, const std::shared_ptr<detail::TweenCore>& core) {
    if (!seq) {
        return false;
    }
    if (seq->killed) {
        if (!seq->killedByAutoKill) {
            return false;
        }
        seq->manager->Revive(core);
    }
    return true;
}

bool Nestable(const detail::SequenceCore* seq, const Tween& tween) {
    const auto& core = tween.Core();
    if (!core || core->killed) {
        Log::Warning("Sequence: cannot add a killed or empty tween");
        return false;
    }
    if (core->parent || core.get() == seq || core->started) {
        Log::Warning("Sequence: a tween can join one sequence, before it has started");
        return false;
    }
    return true;
}

void ResumeIfComplete(detail::SequenceCore& seq, float previousDuration) {
    if (seq.complete || (seq.position >= previousDuration && seq.initialized && !seq.backwards)) {
        seq.complete = false;
        seq.playing = true;
    }
}

}  // namespace

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    auto* seq = SeqCore();
    if (!OpenForSteps(seq, m_Core) || !Nestable(seq, tween)) {
        return *this;
    }
    const auto& core = tween.Core();
    if (core->Infinite()) {
        Log::Warning("Sequence: endless loops inside a sequence play once");
        core->loops = 1;
    }
    float previous = seq->duration;
    core->parent = seq;
    core->autoKill = false;
    seq->lastStepStart = std::max(atSeconds, 0.0f);
    seq->AddStep({seq->lastStepStart, core, {}});
    ResumeIfComplete(*seq, previous);
    return *this;
}
Sequence& Sequence::Append(const Tween& tween) {
    auto* seq = SeqCore();
    if (!seq) {
        return *this;
    }
    return Insert(seq->duration, tween);
}
Sequence& Sequence::Join(const Tween& tween) {
    auto* seq = SeqCore();
    if (!seq) {
        return *this;
    }
    float start = seq->lastStepStart;
    Insert(start, tween);
    return *this;
}
Sequence& Sequence::Prepend(const Tween& tween) {
    auto* seq = SeqCore();
    if (!OpenForSteps(seq, m_Core) || !Nestable(seq, tween)) {
        return *this;
    }
    float shift = tween.Core()->TimelineDuration();
    for (auto& step : seq->steps) {
        step.start += shift;
    }
    seq->duration += shift;
    return Insert(0, tween);
}
Sequence& Sequence::AppendInterval(float seconds) {
    auto* seq = SeqCore();
    if (OpenForSteps(seq, m_Core)) {
        float previous = seq->duration;
        seq->duration += std::max(seconds, 0.0f);
        ResumeIfComplete(*seq, previous);
    }
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    auto* seq = SeqCore();
    if (OpenForSteps(seq, m_Core)) {
        seconds = std::max(seconds, 0.0f);
        for (auto& step : seq->steps) {
            step.start += seconds;
        }
        seq->duration += seconds;
    }
    return *this;
}
Sequence& Sequence::AppendCallback(TweenCallback callback) {
    auto* seq = SeqCore();
    if (!seq) {
        return *this;
    }
    return InsertCallback(seq->duration, std::move(callback));
}
Sequence& Sequence::InsertCallback(float atSeconds, TweenCallback callback) {
    auto* seq = SeqCore();
    if (!OpenForSteps(seq, m_Core)) {
        return *this;
    }
    float previous = seq->duration;
    seq->AddStep({std::max(atSeconds, 0.0f), nullptr, std::move(callback)});
    // A callback exactly at the end of a completed sequence still has to run.
    if (seq->complete && atSeconds >= previous && seq->timelineTime >= atSeconds) {
        seq->timelineTime = std::nextafter(atSeconds, -1.0f);
        seq->passedSteps = 0;  // the timeline stepped back: look at every step again
    }
    ResumeIfComplete(*seq, previous);
    return *this;
}

}  // namespace platform
