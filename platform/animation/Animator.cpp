/*
 * Runs a controller's states against one clock, m_Time, which counts seconds into the current
 * state and is not wrapped for loops. Advance moves that clock, fires the events it passed, calls
 * the update hooks and then takes at most one transition, in that order. Transitions and Play both
 * switch through Enter, which runs the hooks and swaps m_State. That pointer leads into the
 * controller's own list, so the states must not be moved while an animator uses them.
 * EnsureStarted lets an animator start on first use, before Awake if need be.
 */
#include "platform/animation/Animator.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Ref.h"
#include "platform/log/Log.h"

namespace platform {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_Values.clear();
    // EnsureStarted returns at once while a state is set, and this one belongs to the previous
    // controller. Starting from null also means that no exit hooks run.
    m_State = nullptr;
    EnsureStarted();
}

void Animator::Rebind() {
    m_Values.clear();
    m_State = nullptr;
    EnsureStarted();
}

void Animator::Awake() {
    EnsureStarted();
}

void Animator::EnsureStarted() {
    if (m_State || !m_Controller) {
        return;
    }
    if (m_Values.empty()) {
        for (const auto& p : m_Controller->Parameters()) {
            // Triggers start switched off, whatever default they were given.
            m_Values[p.name] = p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue;
        }
    }
    if (const AnimatorState* initial = m_Controller->FindState(m_Controller->DefaultState())) {
        Enter(*initial, 0.0f);
    }
}

// A parameter of another type is refused like an unknown one, because all types share one map of
// floats. Without a controller no name is known.
bool Animator::CheckParameter(const std::string& parameter, AnimatorParameterType type) const {
    const AnimatorParameter* found = m_Controller ? m_Controller->FindParameter(parameter) : nullptr;
    if (!found || found->type != type) {
        Log::Warning("Animator '" + Name() + "': parameter '" + parameter + "' does not exist");
        return false;
    }
    return true;
}

void Animator::SetTrigger(const std::string& parameter) {
    if (CheckParameter(parameter, AnimatorParameterType::Trigger))
        m_Values[parameter] = 1.0f;
}
void Animator::ResetTrigger(const std::string& parameter) {
    if (CheckParameter(parameter, AnimatorParameterType::Trigger))
        m_Values[parameter] = 0.0f;
}
void Animator::SetBool(const std::string& parameter, bool value) {
    if (CheckParameter(parameter, AnimatorParameterType::Bool))
        m_Values[parameter] = value ? 1.0f : 0.0f;
}
// Reads do not go through CheckParameter: an unknown name gives false without a log line, and a
// pending trigger reads as true.
bool Animator::GetBool(const std::string& parameter) const {
    auto found = m_Values.find(parameter);
    return found != m_Values.end() && found->second != 0.0f;
}
void Animator::SetInteger(const std::string& parameter, int value) {
    if (CheckParameter(parameter, AnimatorParameterType::Int))
        m_Values[parameter] = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& parameter) const {
    auto found = m_Values.find(parameter);
    return found == m_Values.end() ? 0 : static_cast<int>(found->second);
}
void Animator::SetFloat(const std::string& parameter, float value) {
    if (CheckParameter(parameter, AnimatorParameterType::Float))
        m_Values[parameter] = value;
}
float Animator::GetFloat(const std::string& parameter) const {
    auto found = m_Values.find(parameter);
    return found == m_Values.end() ? 0.0f : found->second;
}

bool Animator::Play(const std::string& state, float normalizedTime) {
    EnsureStarted();
    const AnimatorState* target = m_Controller ? m_Controller->FindState(state) : nullptr;
    if (!target) {
        Log::Warning("Animator '" + Name() + "': state '" + state + "' could not be found");
        return false;
    }
    // Playing the current state again also runs its exit and enter hooks. With 0.25 and a 2 s clip
    // it starts at 0.5 s, and events before that point do not fire.
    Enter(*target, normalizedTime * target->length);
    return true;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    // A read may come before Awake, so this const method can start the animator and thereby run
    // enter hooks.
    const_cast<Animator*>(this)->EnsureStarted();
    return m_State ? InfoOf(*m_State, m_Time) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextStateInfo() const {
    return m_Entering ? InfoOf(*m_Entering, 0.0) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::InfoOf(const AnimatorState& state, double seconds) const {
    AnimatorStateInfo info;
    info.name = state.name;
    info.tag = state.tag;
    info.length = state.length;
    info.loop = state.loop;
    info.speed = state.speed * speed;
    // A clip without length counts as fully played, which avoids dividing by zero. 3 s into a 2 s
    // clip gives 1.5 if it loops and 1 if not.
    float normalized = state.length > 0 ? static_cast<float>(seconds / state.length) : 1.0f;
    info.normalizedTime = state.loop ? normalized : std::min(normalized, 1.0f);
    return info;
}

// FireEvents leaves out its lower bound, so the last call starts 1e-9 s early: entering at 0
// covers (-1e-9, 0] and catches an event at 0.
void Animator::Enter(const AnimatorState& state, float seconds) {
    if (m_State) {
        AnimatorStateInfo leaving = GetCurrentStateInfo();
        m_Entering = &state;
        for (const auto& hook : m_State->hooks) {
            hook->OnStateExit(*this, leaving);
        }
        m_Entering = nullptr;
    }
    // State and time change together before the info is taken, as GetCurrentStateInfo reads both.
    m_State = &state;
    m_Time = seconds;
    AnimatorStateInfo entering = GetCurrentStateInfo();
    for (const auto& hook : state.hooks) {
        hook->OnStateEnter(*this, entering);
    }
    // Events at the very start of the clip fire on entering.
    FireEvents(state, seconds - 1e-9, seconds);
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const auto& c : transition.conditions) {
        float value = GetFloat(c.parameter);
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If:
                holds = value != 0.0f;
                break;
            case ConditionMode::IfNot:
                holds = value == 0.0f;
                break;
            case ConditionMode::Greater:
                holds = value > c.threshold;
                break;
            case ConditionMode::Less:
                holds = value < c.threshold;
                break;
            case ConditionMode::Equals:
                holds = value == c.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = value != c.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    // In a looping state the exit time stays fulfilled once reached, as m_Time keeps growing: 2.5
    // s of a 1 s clip counts as 2.5.
    if (transition.hasExitTime && m_State && m_State->length > 0 &&
        m_Time / m_State->length < transition.exitTime) {
        return false;
    }
    // With neither conditions nor an exit time nothing was tested above, and such a transition
    // must not fire.
    return transition.hasExitTime || !transition.conditions.empty();
}

// Events whose clip time lies in (from, to], with the clip's loops unrolled.
void Animator::FireEvents(const AnimatorState& state, double from, double to) {
    if (state.events.empty() || to <= from) {
        return;
    }
    // A handler may remove this animator, so this reference is tested after each event before
    // m_State is read.
    Ref<Animator> self(this);
    double length = state.length;
    // The max keeps Enter's slightly negative start from giving loop -1. From 1.5 to 3.1 on a 1 s
    // loop, loops 1 to 3 are visited: an event at 0.2 is passed over at 1.2, fires at 2.2 and is
    // not yet due at 3.2.
    double firstLoop = (state.loop && length > 0) ? std::floor(std::max(from, 0.0) / length) : 0;
    double lastLoop = (state.loop && length > 0) ? std::floor(to / length) : 0;
    for (double loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const auto& event : state.events) {
            double at = loop * length + event.time;
            if (at > from && at <= to) {
                OnAnimationEvent.Invoke(event);
                if (auto handler = m_Handlers.find(event.functionName); handler != m_Handlers.end()) {
                    handler->second(event);
                }
                if (!self || m_State != &state) {
                    return;  // removed or moved on by a handler
                }
            }
        }
    }
}

void Animator::Advance(float seconds) {
    EnsureStarted();
    if (!m_State) {
        return;
    }
    const AnimatorState& state = *m_State;
    double from = m_Time;
    double to = m_Time + static_cast<double>(seconds) * state.speed * speed;
    if (!state.loop) {
        // A clip that does not loop stops at its end. The inner max keeps a clock already past the
        // end, as after Play with 1.5, from being pulled back.
        to = std::min(to, std::max(from, static_cast<double>(state.length)));
    }
    // Stored before the events fire, so that a handler asking for the state info sees the new
    // time.
    m_Time = to;
    FireEvents(state, from, to);
    if (m_State != &state) {
        return;
    }
    AnimatorStateInfo info = GetCurrentStateInfo();
    for (const auto& hook : state.hooks) {
        hook->OnStateUpdate(*this, info);
    }
    // The order of adding is the priority: the first transition that holds and has a valid target
    // wins.
    for (const auto& transition : m_Controller->Transitions()) {
        if ((!transition.from.empty() && transition.from != state.name) || !ConditionsHold(transition)) {
            continue;
        }
        const AnimatorState* target = m_Controller->FindState(transition.to);
        // The condition of an any-state move often still holds in the next frame, and would
        // restart its target again and again. A transition that names its source may re-enter it.
        if (!target || (transition.from.empty() && target == &state)) {
            continue;
        }
        // Cleared before Enter, so a trigger set again by a hook is kept. Triggers this transition
        // does not name stay set.
        for (const auto& c : transition.conditions) {
            const AnimatorParameter* p = m_Controller->FindParameter(c.parameter);
            if (p && p->type == AnimatorParameterType::Trigger) {
                m_Values[c.parameter] = 0.0f;  // a trigger is used up by the transition it fires
            }
        }
        Enter(*target, 0.0f);
        break;
    }
}

void Animator::Update() {
    Advance(static_cast<float>(Time::DeltaTime()));
}

void Animator::AddEventHandler(const std::string& functionName,
                               std::function<void(const AnimationEvent&)> handler) {
    // There is one handler per name; a later one replaces the earlier.
    m_Handlers[functionName] = std::move(handler);
}

}  // namespace platform
