/*
 * Carries news of one HTTP exchange from the worker thread to the handlers on the main thread. The
 * Post methods queue work, and the matching Deliver methods run it when the queue is drained,
 * checking there for an abort or an earlier completion. The counts and flags both threads touch
 * are atomic; the callbacks and the stored response belong to the main thread.
 */
#include "platform/http/HttpOperation.h"

#include "platform/http/HttpWorker.h"

namespace platform {

// The two flags read m_Callbacks, which is declared before them and therefore already filled; the
// parameter has been moved from by then.
HttpOperation::HttpOperation(HttpRequest request, HttpCallbacks callbacks,
                             std::weak_ptr<MainThreadQueue> queue)
    : m_Request(std::move(request)),
      m_Callbacks(std::move(callbacks)),
      m_WantsProgress(static_cast<bool>(m_Callbacks.onProgress)),
      m_WantsFragments(static_cast<bool>(m_Callbacks.onFragment)),
      m_Queue(std::move(queue)) {}

void HttpOperation::Abort() {
    // The exchange lets only the first abort go on to cancel.
    if (IsDone() || m_Aborted.exchange(true)) {
        return;
    }
    ClearCallbacks();
    if (auto self = m_Self.lock()) {
        HttpWorker::Instance().Cancel(self);
    }
}

void HttpOperation::ClearCallbacks() {
    m_Callbacks = HttpCallbacks{};
}

void HttpOperation::UpdateProgress() {
    int64_t expected = m_Expected.load();
    if (expected > 0) {
        SetProgress(
            static_cast<float>(static_cast<double>(m_Received.load()) / static_cast<double>(expected)));
    }
}

void HttpOperation::Post(std::function<void()> work) {
    // If the device's queue is gone, the work is dropped silently.
    if (auto queue = m_Queue.lock()) {
        queue->Post(std::move(work));
    }
}

void HttpOperation::PostProgress() {
    if (m_ProgressPending.exchange(true)) {
        return;  // one report per drain is enough; it reads the latest counts
    }
    // The shared pointer in the queued work keeps the operation alive until delivery.
    auto self = m_Self.lock();
    Post([self] { self->DeliverProgress(); });
}

void HttpOperation::PostFragment(std::string fragment) {
    auto self = m_Self.lock();
    Post([self, fragment = std::move(fragment)] { self->DeliverFragment(fragment); });
}

void HttpOperation::PostCompletion(HttpResponse response) {
    auto self = m_Self.lock();
    Post([self, response = std::move(response)]() mutable { self->DeliverCompletion(std::move(response)); });
}

void HttpOperation::DeliverProgress() {
    // Cleared before the counts are read, so bytes arriving later can queue another report.
    m_ProgressPending = false;
    if (m_Aborted || IsDone()) {
        return;
    }
    UpdateProgress();
    if (!m_Callbacks.onProgress) {
        return;
    }
    int64_t received = m_Received.load();
    if (received == m_LastReportedReceived) {
        return;
    }
    m_LastReportedReceived = received;
    auto handler = m_Callbacks.onProgress;  // a copy: the handler may abort and clear the callbacks
    handler(received, m_Expected.load());
}

void HttpOperation::DeliverFragment(const std::string& fragment) {
    if (m_Aborted || IsDone() || !m_Callbacks.onFragment) {
        return;
    }
    auto handler = m_Callbacks.onFragment;
    handler(fragment);
}

void HttpOperation::DeliverCompletion(HttpResponse response) {
    if (m_Aborted || IsDone()) {
        return;
    }
    m_Response = std::move(response);
    // The last progress report shows the final count before the completion handler runs.
    if (m_Callbacks.onProgress && m_Received.load() != m_LastReportedReceived) {
        m_LastReportedReceived = m_Received.load();
        auto handler = m_Callbacks.onProgress;
        handler(m_LastReportedReceived, m_Expected.load());
        if (m_Aborted) {
            return;
        }
    }
    // The response is stored and the handlers are detached before Complete.
    auto onComplete = std::move(m_Callbacks.onComplete);
    m_Callbacks = HttpCallbacks{};
    Complete();
    if (onComplete) {
        onComplete(m_Response);
    }
}

}  // namespace platform
