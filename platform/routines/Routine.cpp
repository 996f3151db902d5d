#include "platform/routines/Routine.h"

#include <exception>

#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/log/Log.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
    try {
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
    Behaviour* owner = parent ? parent->owner.Get() : nullptr;
    if (!owner) {
        return false;
    }
    RoutineHandle started = owner->StartRoutine(std::move(routine));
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
    Device* device = Device::Current();
    wait.frame = device ? device->GetClock().frameCount : 0;
    if (wait.kind == RoutineWait::Kind::Routine) {
        if (!wait.other || wait.other->finished) {
            return false;
        }
        wait.other->waiters.push_back(state);
    }
    state->wait = std::move(wait);
    return true;
}

double CurrentScaledTime() {
    Device* device = Device::Current();
    return device ? device->GetClock().time : 0;
}

double CurrentRealTime() {
    Device* device = Device::Current();
    return device ? device->GetClock().unscaledTime : 0;
}

int64_t CurrentFrame() {
    Device* device = Device::Current();
    return device ? device->GetClock().frameCount : 0;
}

}  // namespace detail
}  // namespace platform
