/*
 * Hands out timers from one pool per device and takes them back. GetInstance moves a waiter to the
 * back of the pool, Wait arms it, Update fires it, and Release puts it at the front. The count of
 * running waiters marks where the free part ends, so the order of the pool and the count must
 * change together.
 */
#include "training/platform/Waiter.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Entity.h"

namespace tessel {

Waiter* Waiter::GetInstance() {
    auto& pool = _waiters.Get();
    auto& running = _waitersRunningCount.Get();
    Waiter* waiter = nullptr;
    if (running < static_cast<int32_t>(pool.size())) {
        waiter = pool.front().Get();  // null when its scene was unloaded
        pool.erase(pool.begin());
    }
    // Reached both when no waiter is free and when the entry just dropped had lost its object.
    if (waiter == nullptr) {
        platform::Entity* entity = platform::Entity::Create("Waiter");
        entity->SetActive(false);
        waiter = entity->AddComponent<Waiter>();
    }
    pool.emplace_back(waiter);
    ++running;
    waiter->m_Running = true;
    return waiter;
}

void Waiter::Wait(float duration, Callback callback) {
    if (duration <= 0) {
        if (callback) {
            callback(this);
        }
        ReleaseInstance();
        return;
    }
    ++m_WaitNumber;
    _duration = duration;
    _callback = std::move(callback);
    _startTime = platform::Time::Now();
    entity()->SetActive(true);
}

void Waiter::Update() {
    if (!m_Running || platform::Time::Now() < _startTime + _duration) {
        return;
    }
    // Moved out before the call, so that a callback that starts a new wait can store its own
    // callback without replacing the one being run.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    uint64_t waitNumber = m_WaitNumber;
    if (callback) {
        callback(this);
    }
    // The callback may have returned this waiter already (KillAll, ReleaseInstance) or started a new wait.
    if (m_Running && waitNumber == m_WaitNumber) {
        ReleaseInstance();
    }
}

void Waiter::ReleaseInstance() {
    _callback = nullptr;
    if (entity()) {
        entity()->SetActive(false);
    }
    Release(this);
}

void Waiter::Release(Waiter* waiter) {
    // A second release changes nothing, so the count falls once for each GetInstance.
    if (waiter == nullptr || !waiter->m_Running) {
        return;
    }
    waiter->m_Running = false;
    auto& pool = _waiters.Get();
    auto it =
        std::find_if(pool.begin(), pool.end(), [waiter](const auto& ref) { return ref.Raw() == waiter; });
    if (it != pool.end()) {
        pool.erase(it);
    }
    pool.insert(pool.begin(), platform::Ref<Waiter>(waiter));
    --_waitersRunningCount.Get();
}

void Waiter::KillAll() {
    auto& pool = _waiters.Get();
    auto& running = _waitersRunningCount.Get();
    // Each step moves the last entry to the front. With f free and a, b running, [f, a, b] becomes
    // [b, f, a], then [a, b, f]. The count is held by reference, so the decrement in Release also
    // ends this loop.
    while (running > 0 && !pool.empty()) {
        platform::Ref<Waiter> last = pool.back();
        if (Waiter* waiter = last.Get()) {
            waiter->ReleaseInstance();
        } else {
            // Its scene is gone: the entry moves to the front and is dropped when next taken.
            pool.pop_back();
            pool.insert(pool.begin(), last);
            --running;
        }
    }
    running = 0;
}

}  // namespace tessel
