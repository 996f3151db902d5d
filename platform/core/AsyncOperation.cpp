/*
 * Holds callbacks until completion, then runs them in registration order.
 */
#include "platform/core/AsyncOperation.h"

namespace platform {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (m_Done) {
        callback(*this);
        return;
    }
    m_Completed.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (m_Done) {
        return;
    }
    // Set before the callbacks run, so one that calls OnCompleted is served at once.
    m_Done = true;
    m_Progress = 1.0f;
    auto callbacks = std::move(m_Completed);
    m_Completed.clear();
    for (auto& callback : callbacks) {
        callback(*this);
    }
}

}  // namespace platform
