#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/routines/RecycledBlocks.h"

namespace platform {

class AsyncOperation;
class RoutineHandle;
struct RoutineState;

// A routine: a coroutine owned by a behaviour that resumes over frames. Write it as a member function
// returning Routine and start it with Behaviour::StartRoutine. (No lambda coroutines: g++ 12 miscompiles
// them.)
class Routine {
public:
    struct promise_type {
        std::weak_ptr<RoutineState> state;

        // Routines are started at a steady rate (one per click in places), so their frames reuse
        // the blocks of routines that have ended.
        static void* operator new(std::size_t size) { return RecycledBlocks::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RecycledBlocks::Give(frame, size);
        }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(m_Handle, {}); }
    bool Valid() const { return static_cast<bool>(m_Handle); }

    // `co_await SubRoutine();` starts the sub-routine on the same behaviour and waits for it.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    Handle m_Handle;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind {
        None,
        NextFrame,
        EndOfFrame,
        FixedStep,
        ScaledTime,
        RealTime,
        Until,
        While,
        Routine,
        Operation
    };
    Kind kind = Kind::None;
    int64_t frame = 0;    // frame in which the wait began
    double delay = 0;     // ScaledTime / RealTime: seconds from the start of the wait
    double deadline = 0;  // ScaledTime / RealTime: set when the wait begins
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> other;
    std::shared_ptr<AsyncOperation> operation;

    static RoutineWait Of(Kind k) {
        RoutineWait w;
        w.kind = k;
        return w;
    }
    RoutineWait WithDelay(double seconds) && {
        delay = seconds;
        return std::move(*this);
    }
    RoutineWait WithPredicate(std::function<bool()> p) && {
        predicate = std::move(p);
        return std::move(*this);
    }
    RoutineWait WithOther(std::shared_ptr<RoutineState> o) && {
        other = std::move(o);
        return std::move(*this);
    }
    RoutineWait WithOperation(std::shared_ptr<AsyncOperation> op) && {
        operation = std::move(op);
        return std::move(*this);
    }
};

// What a routine needs of the scheduler that runs it: the clock of its device, and a way to start a
// sub-routine for the same owner.
class RoutineHost {
public:
    virtual int64_t Frame() const = 0;
    virtual double ScaledTime() const = 0;
    virtual double RealTime() const = 0;
    // Starts `child` for the owner of `parent`; an empty handle when it cannot run.
    virtual RoutineHandle StartChild(const RoutineState& parent, Routine child) = 0;

protected:
    ~RoutineHost() = default;
};

struct RoutineState {
    Routine::Handle handle;
    RoutineHost* host = nullptr;
    const void* owner = nullptr;  // the owning behaviour, for identity
    std::string name;
    RoutineWait wait;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
    std::vector<std::weak_ptr<RoutineState>> waiters;
};

// A started routine, to stop it or to wait for it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : m_State(std::move(state)) {}
    bool IsRunning() const { return m_State && !m_State->finished; }
    explicit operator bool() const { return m_State != nullptr; }
    const std::shared_ptr<RoutineState>& State() const { return m_State; }
    bool operator==(const RoutineHandle& other) const { return m_State == other.m_State; }

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    std::shared_ptr<RoutineState> m_State;
};

namespace detail {
// Records the wait on the routine's state; returns false when the routine should continue at once.
bool BeginWait(Routine::Handle handle, RoutineWait wait);
}  // namespace detail

// Base of every wait object: never ready at once, records its wait when suspending.
template <typename Derived>
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle handle) const {
        return detail::BeginWait(handle, static_cast<const Derived*>(this)->MakeWait());
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine pass.
struct NextFrame : WaitBase<NextFrame> {
    RoutineWait MakeWait() const { return RoutineWait::Of(RoutineWait::Kind::NextFrame); }
};

// Resumes at the end of the current frame, after late updates.
struct EndOfFrame : WaitBase<EndOfFrame> {
    RoutineWait MakeWait() const { return RoutineWait::Of(RoutineWait::Kind::EndOfFrame); }
};

// Resumes after the next fixed step.
struct NextFixedStep : WaitBase<NextFixedStep> {
    RoutineWait MakeWait() const { return RoutineWait::Of(RoutineWait::Kind::FixedStep); }
};

// Resumes in the first frame at or after `seconds` of scaled time (never in the frame it began).
// The object can be created once and awaited many times.
struct WaitForSeconds : WaitBase<WaitForSeconds> {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
    RoutineWait MakeWait() const { return RoutineWait::Of(RoutineWait::Kind::ScaledTime).WithDelay(seconds); }
};

// The same in unscaled time: it runs on while the time scale is 0.
struct WaitForSecondsRealtime : WaitBase<WaitForSecondsRealtime> {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
    RoutineWait MakeWait() const { return RoutineWait::Of(RoutineWait::Kind::RealTime).WithDelay(seconds); }
};

// Resumes in the first routine pass (from the next frame on) in which the condition holds.
struct WaitUntil : WaitBase<WaitUntil> {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    RoutineWait MakeWait() const {
        return RoutineWait::Of(RoutineWait::Kind::Until).WithPredicate(condition);
    }
};

// Resumes in the first routine pass (from the next frame on) in which the condition no longer holds.
struct WaitWhile : WaitBase<WaitWhile> {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    RoutineWait MakeWait() const {
        return RoutineWait::Of(RoutineWait::Kind::While).WithPredicate(condition);
    }
};

// Resumes once an asynchronous operation (scene load, request) is done.
struct WaitForOperation : WaitBase<WaitForOperation> {
    explicit WaitForOperation(std::shared_ptr<AsyncOperation> op) : operation(std::move(op)) {}
    std::shared_ptr<AsyncOperation> operation;
    RoutineWait MakeWait() const {
        return RoutineWait::Of(RoutineWait::Kind::Operation).WithOperation(operation);
    }
};

struct RoutineHandle::Awaiter {
    std::shared_ptr<RoutineState> other;
    bool await_ready() const noexcept { return !other || other->finished; }
    bool await_suspend(Routine::Handle handle) const {
        return detail::BeginWait(handle, RoutineWait::Of(RoutineWait::Kind::Routine).WithOther(other));
    }
    void await_resume() const noexcept {}
};

struct Routine::Awaiter {
    Routine routine;
    std::shared_ptr<RoutineState> child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

}  // namespace platform
