/*
 * Runs a device's coroutines, timed calls and deferred destroys in separate passes over lists that
 * may grow while a pass is running. A routine runs until it suspends with a wait; a later pass, or
 * the end of the routine it waits for, resumes it. Stopping, finishing and waking waiters all go
 * through FinishRoutine. Entries are mostly marked finished or cancelled during a pass and erased
 * at its end or in RemoveDestroyed, so indices stay valid while foreign code runs.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/routines/RecyclingAllocator.h"

namespace platform {
namespace {
// Slack for time summed from frame steps: at 0.9999999995 a deadline of 1.0 already counts as
// reached, instead of slipping a whole frame.
constexpr double kTimeEpsilon = 1e-9;
}

Scheduler::Scheduler(Device& device) : m_Device(device) {}

Scheduler::~Scheduler() {
    Clear();
}

const Clock& Scheduler::GetClock() const {
    return m_Device.GetClock();
}

int64_t Scheduler::Frame() const {
    return GetClock().frameCount;
}
double Scheduler::ScaledTime() const {
    return GetClock().time;
}
double Scheduler::RealTime() const {
    return GetClock().unscaledTime;
}

// ---- routines ----

RoutineHandle Scheduler::StartRoutine(Behaviour* owner, const std::string& name, Routine routine) {
    if (!routine.Valid() || !owner) {
        return {};
    }
    if (!owner->entity()->ActiveInHierarchy()) {
        Log::Error("Routine couldn't be started because the entity '" + owner->Name() + "' is inactive");
        return {};
    }
    auto state = std::allocate_shared<RoutineState>(RecyclingAllocator<RoutineState>());
    // The scheduler owns the coroutine from here on, and FinishRoutine or Clear destroys it.
    state->handle = routine.Release();
    state->host = this;
    state->owner = owner;
    state->name = name;
    state->handle.promise().state = state;
    // Listed before its first step, so a StopRoutines call made inside that step finds it. The
    // step may also run to the end, in which case the returned handle refers to a finished
    // routine.
    m_Routines.push_back(state);
    ResumeRoutine(state);
    return RoutineHandle(state);
}

RoutineHandle Scheduler::StartChild(const RoutineState& parent, Routine child) {
    // The parent is running and not being stopped, so its owner is alive (removing an owner stops its
    // routines first).
    auto* owner = static_cast<Behaviour*>(const_cast<void*>(parent.owner));
    // The child belongs to the parent's owner but has an empty name: stopping all of the owner's
    // routines ends it, while stopping by the parent's name does not, unless that name is empty
    // too.
    return StartRoutine(owner, "", std::move(child));
}

void Scheduler::ResumeRoutine(const std::shared_ptr<RoutineState>& stateRef) {
    std::shared_ptr<RoutineState> state = stateRef;  // the caller's reference may die inside resume
    if (state->finished || state->running) {
        return;
    }
    // Cleared before resuming, because the body sets its next wait while it runs; clearing
    // afterwards would wipe that out.
    state->wait = {};
    state->running = true;
    {
        DeviceScope scope(&m_Device);
        state->handle.resume();
    }
    state->running = false;
    // A stop requested from inside the body could not take effect while it ran, so it is carried
    // out here, as is a normal end.
    if (state->stopRequested || state->handle.done()) {
        FinishRoutine(state);
    }
}

// Ends a routine once, however often it is called. The local copy keeps the state alive even if
// the caller's reference was the last one or sat in a vector that reallocates while waiters run.
void Scheduler::FinishRoutine(const std::shared_ptr<RoutineState>& stateRef) {
    std::shared_ptr<RoutineState> state = stateRef;
    if (state->finished) {
        return;
    }
    // A coroutine frame can't be destroyed while it is executing, so the stop is only noted and
    // ResumeRoutine completes it once the body suspends.
    if (state->running) {
        state->stopRequested = true;
        return;
    }
    // Set before the frame is destroyed: destructors of the body's locals may call back into the
    // scheduler, and must find the routine finished and the handle already empty.
    state->finished = true;
    state->wait = {};
    if (state->handle) {
        std::exchange(state->handle, {}).destroy();
    }
    ResumeWaiters(*state);
}

void Scheduler::ResumeWaiters(RoutineState& finished) {
    // Taken out first, since a resumed waiter can run arbitrary code, including code that reaches
    // this routine again.
    auto waiters = std::move(finished.waiters);
    finished.waiters.clear();
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        // A waiter may have ended or moved on to another wait since it registered; only one still
        // waiting for this very routine is resumed.
        if (waiter && !waiter->finished && waiter->wait.kind == RoutineWait::Kind::Routine &&
            waiter->wait.other.get() == &finished) {
            ResumeRoutine(waiter);
        }
    }
}

void Scheduler::StopRoutine(const std::shared_ptr<RoutineState>& state) {
    if (state) {
        FinishRoutine(state);
    }
}

void Scheduler::StopRoutines(const Behaviour* owner, const std::string* name) {
    // Finishing a routine can wake waiters that start new ones. The fixed count leaves those
    // running, and indexing survives the vector's growth.
    size_t count = m_Routines.size();
    for (size_t i = 0; i < count; ++i) {
        const RoutineState& state = *m_Routines[i];
        if (!state.finished && state.owner == owner && (!name || state.name == *name)) {
            FinishRoutine(m_Routines[i]);  // holds its own reference while it runs
        }
    }
}

bool Scheduler::WaitSatisfied(const RoutineState& state) const {
    const RoutineWait& w = state.wait;
    const Clock& clock = GetClock();
    // Frame and time waits need a later frame than the one they began in, so a zero-second wait
    // still yields once. Waits for a routine or an operation have no such condition.
    bool laterFrame = clock.frameCount > w.frame;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame:
            return laterFrame;
        case RoutineWait::Kind::ScaledTime:
            return laterFrame && clock.time + kTimeEpsilon >= w.deadline;
        case RoutineWait::Kind::RealTime:
            return laterFrame && clock.unscaledTime + kTimeEpsilon >= w.deadline;
        case RoutineWait::Kind::Until:
            return laterFrame && w.predicate && w.predicate();
        case RoutineWait::Kind::While:
            // With no predicate, While ends on the next frame, whereas Until above never does.
            return laterFrame && !(w.predicate && w.predicate());
        case RoutineWait::Kind::Routine:
            return !w.other || w.other->finished;
        case RoutineWait::Kind::Operation:
            return !w.operation || w.operation->IsDone();
        case RoutineWait::Kind::None:
        // End-of-frame and fixed-step waits are resumed by their own passes, so the due pass must
        // leave them alone.
        case RoutineWait::Kind::EndOfFrame:
        case RoutineWait::Kind::FixedStep:
            return false;
    }
    return false;
}

template <typename Pred>
void Scheduler::ResumeWhere(Pred ready) {
    size_t count = m_Routines.size();  // routines started meanwhile wait for the next pass
    for (size_t i = 0; i < count; ++i) {
        // Copied, because resuming may grow m_Routines and move its elements.
        auto state = m_Routines[i];
        if (!state->finished && !state->running && ready(*state)) {
            ResumeRoutine(state);
        }
    }
}

void Scheduler::ResumeFixedStepRoutines() {
    ResumeWhere([](const RoutineState& s) { return s.wait.kind == RoutineWait::Kind::FixedStep; });
}

void Scheduler::ResumeDueRoutines() {
    ResumeWhere([this](const RoutineState& s) { return WaitSatisfied(s); });
}

void Scheduler::ResumeEndOfFrameRoutines() {
    ResumeWhere([](const RoutineState& s) { return s.wait.kind == RoutineWait::Kind::EndOfFrame; });
}

// ---- invocations ----

void Scheduler::ScheduleInvocation(Behaviour* owner, const std::string& name, double delay, double period,
                                   std::function<void()> call) {
    // A negative period means a single call, so it passes; zero and tiny periods are refused with
    // an error and nothing is scheduled.
    if (period >= 0 && period < 1e-5) {
        Log::Error("Invoke repeat period of '" + name + "' must be above 0.00001 seconds");
        return;
    }
    // A negative delay counts as zero: at time 10, a delay of -2 is due at 10.
    m_Invocations.push_back(
        {owner, name, GetClock().time + std::max(0.0, delay), period, std::move(call), false});
}

void Scheduler::CancelInvocations(const Behaviour* owner, const std::string* name) {
    for (auto& inv : m_Invocations) {
        if (inv.owner.Raw() == owner && (!name || inv.name == *name)) {
            // Only marked, because this may be called from an invocation that RunDueInvocations is
            // running; that pass erases it at its end.
            inv.cancelled = true;
        }
    }
}

bool Scheduler::HasInvocation(const Behaviour* owner, const std::string* name) const {
    return std::any_of(m_Invocations.begin(), m_Invocations.end(), [&](const Invocation& inv) {
        // An invocation whose owner is gone doesn't count, even if the raw pointer still matches.
        return !inv.cancelled && inv.owner.Raw() == owner && inv.owner && (!name || inv.name == *name);
    });
}

void Scheduler::RunDueInvocations() {
    const double now = GetClock().time;
    // Calls scheduled during this pass wait for the next one.
    size_t count = m_Invocations.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_Invocations[i].cancelled) {
            continue;
        }
        if (!m_Invocations[i].owner) {
            m_Invocations[i].cancelled = true;
            continue;
        }
        if (now + kTimeEpsilon < m_Invocations[i].due) {
            continue;
        }
        auto call = m_Invocations[i].call;  // the list may grow while the call runs
        if (m_Invocations[i].period < 0) {
            m_Invocations[i].cancelled = true;
        } else {
            // Advances from the due time, not from now, so late frames cause no drift: due at 1.0
            // with period 0.5 and run at 1.2, it is next due at 1.5. Each pass makes at most one
            // call per invocation, so a long frame is caught up over later passes.
            m_Invocations[i].due += m_Invocations[i].period;
        }
        // Runs after the entry is updated, so the call can cancel its own repetition and the mark
        // sticks.
        call();
    }
    std::erase_if(m_Invocations, [](const Invocation& inv) { return inv.cancelled; });
}

// ---- destroys ----

void Scheduler::Destroy(Entity* entity, double delaySeconds) {
    if (entity && entity->IsAlive() && !entity->m_Removing) {
        ScheduleDestroy(entity, entity->m_DestroyPending, delaySeconds);
    }
}

void Scheduler::Destroy(Component* component, double delaySeconds) {
    if (component && component->IsAlive() && !component->m_Removing) {
        ScheduleDestroy(component, component->m_DestroyPending, delaySeconds);
    }
}

// The flag keeps a target from being queued twice. A delayed destroy leaves it unset, so an
// immediate destroy can still overtake it.
void Scheduler::ScheduleDestroy(Object* target, bool& pendingFlag, double delaySeconds) {
    if (delaySeconds > 0) {
        m_DelayedDestroys.push_back({Ref<Object>(target), GetClock().time + delaySeconds});
    } else if (!pendingFlag) {
        pendingFlag = true;
        m_DestroyQueue.push_back(Ref<Object>(target));
    }
}

void Scheduler::RunDueDelayedDestroys() {
    if (m_DelayedDestroys.empty()) {
        return;
    }
    const double now = GetClock().time;
    // Moves due entries to the tail, where they are cut off in one piece; the order within either
    // group is not kept.
    auto due = std::partition(m_DelayedDestroys.begin(), m_DelayedDestroys.end(),
                              [now](const DelayedDestroy& d) { return now + kTimeEpsilon < d.due; });
    std::vector<DelayedDestroy> ready(std::make_move_iterator(due),
                                      std::make_move_iterator(m_DelayedDestroys.end()));
    m_DelayedDestroys.erase(due, m_DelayedDestroys.end());
    for (auto& d : ready) {
        if (Object* target = d.target.Get()) {
            if (auto* e = dynamic_cast<Entity*>(target)) {
                // Goes back through Destroy with no delay, which repeats the alive and pending
                // checks and queues the target for the end of this frame.
                Destroy(e, 0);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                Destroy(c, 0);
            }
        }
    }
}

void Scheduler::RemoveDestroyed() {
    World& world = m_Device.GetWorld();
    // Removing an object can queue further destroys. Each batch is moved out before it is walked,
    // and the loop goes on until none are left.
    while (!m_DestroyQueue.empty()) {
        auto queue = std::move(m_DestroyQueue);
        m_DestroyQueue.clear();
        for (auto& ref : queue) {
            Object* target = ref.Get();
            // A target that is already gone gives null, which fails both casts and is skipped.
            if (auto* e = dynamic_cast<Entity*>(target)) {
                world.DestroyEntityNow(e, true);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                world.DestroyComponentNow(c);
            }
        }
    }
    std::erase_if(m_Routines, [](const auto& state) { return state->finished; });
}

// Destroys the coroutines directly rather than through FinishRoutine, which would resume their
// waiters.
void Scheduler::Clear() {
    for (auto& state : m_Routines) {
        if (!state->finished && state->handle) {
            state->finished = true;
            std::exchange(state->handle, {}).destroy();
        }
    }
    m_Routines.clear();
    m_Invocations.clear();
    m_DestroyQueue.clear();
    m_DelayedDestroys.clear();
}

}  // namespace platform
