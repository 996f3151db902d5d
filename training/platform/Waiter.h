#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"

namespace tessel {

// Pooled one-shot timers on game (scaled) time: they stand still while the time scale is 0.
//
// The pool keeps free waiters first and running ones last. GetInstance takes a free one (or makes an
// object "Waiter"), Wait calls back once when its time has passed and returns the waiter to the pool,
// KillAll returns every running waiter without calling back.
class Waiter : public platform::Behaviour {
public:
    using Callback = std::function<void(Waiter*)>;

    // Declared for listeners; never raised.
    platform::Event<Waiter*> Done;

    static Waiter* GetInstance();
    static void KillAll();
    static void Release(Waiter* waiter);

    // Calls back after `duration` seconds of game time; at once for 0 or less.
    void Wait(float duration, Callback callback);
    void ReleaseInstance();

    bool IsRunning() const { return m_Running; }

    // The pool of this device, for inspection.
    static int32_t RunningCount() { return _waitersRunningCount.Get(); }
    static const std::vector<platform::Ref<Waiter>>* Pool() {
        return _waiters->empty() ? nullptr : &*_waiters;
    }

protected:
    void Update() override;

private:
    static inline platform::PerDevice<std::vector<platform::Ref<Waiter>>> _waiters;
    static inline platform::PerDevice<int32_t> _waitersRunningCount{0};

    Callback _callback;
    double _startTime = 0;
    double _duration = 0;
    bool m_Running = false;
    uint64_t m_WaitNumber = 0;
};

}  // namespace tessel
