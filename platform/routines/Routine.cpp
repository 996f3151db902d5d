/*
 * Manages ownership of coroutine frames and the moment a routine suspends. Awaiting leads to
 * BeginWait, which stamps the wait with the host's frame and clock and stores it on the routine's
 * shared state. A false result on this path means the routine carries on without suspending.
 */
#include "platform/routines/Routine.h"

#include <exception>

#include "platform/log/Log.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type; both handlers swallow it, so a failing routine ends
        // without throwing into whoever resumed it.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_Handle) {
            m_Handle.destroy();
        }
        // Emptying the source leaves one owner, so the frame isn't destroyed twice.
        m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) {
        m_Handle.destroy();
    }
}

Routine::Awaiter Routine::operator co_await() && {
    return Awaiter{std::move(*this), nullptr};
}

bool Routine::Awaiter::await_suspend(Routine::Handle handle) {
    auto parent = handle.promise().state.lock();
    // A routine being stopped (its owner going, or stopped by name) starts no sub-routine.
    if (!parent || !parent->host || parent->stopRequested || parent->finished) {
        // The sub-routine is still owned by this awaiter, so its unstarted frame is destroyed
        // along with it.
        return false;
    }
    RoutineHandle started = parent->host->StartChild(*parent, std::move(routine));
    if (!started || started.State()->finished) {
        return false;
    }
    child = started.State();
    return detail::BeginWait(handle, RoutineWait::Of(RoutineWait::Kind::Routine).WithOther(child));
}

RoutineHandle::Awaiter RoutineHandle::operator co_await() const {
    return Awaiter{m_State};
}

namespace detail {

bool BeginWait(Routine::Handle handle, RoutineWait wait) {
    auto state = handle.promise().state.lock();
    if (!state) {
        return false;
    }
    RoutineHost* host = state->host;
    wait.frame = host ? host->Frame() : 0;
    if (wait.kind == RoutineWait::Kind::ScaledTime) {
        // Fixed when the wait begins, not when the wait object is made: at time 12.5 a delay of 2
        // gives 14.5, and a later await of the same object gets a new deadline.
        wait.deadline = (host ? host->ScaledTime() : 0) + wait.delay;
    } else if (wait.kind == RoutineWait::Kind::RealTime) {
        wait.deadline = (host ? host->RealTime() : 0) + wait.delay;
    }
    if (wait.kind == RoutineWait::Kind::Routine) {
        if (!wait.other || wait.other->finished) {
            return false;
        }
        // Stored as a weak pointer, so being waited for doesn't keep the waiting routine's state
        // alive.
        wait.other->waiters.push_back(state);
    }
    state->wait = std::move(wait);
    return true;
}

}  // namespace detail
}  // namespace platform
