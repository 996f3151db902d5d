/*
 * Posting and draining threads share one mutex-guarded vector, which passes the callbacks between
 * them.
 */
#include "platform/core/MainThreadQueue.h"

namespace platform {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(m_Mutex);
    m_Pending.push_back(std::move(work));
}

int MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        // Swapping under the lock and running outside it lets a callback post again without
        // deadlocking on the mutex.
        std::lock_guard lock(m_Mutex);
        batch.swap(m_Pending);
    }
    for (auto& work : batch) {
        work();
    }
    return static_cast<int>(batch.size());
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(m_Mutex);
    return m_Pending.empty();
}

size_t MainThreadQueue::Size() const {
    std::lock_guard lock(m_Mutex);
    return m_Pending.size();
}

}  // namespace platform
