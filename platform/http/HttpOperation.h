#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/AsyncOperation.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace platform {

// Handlers of one exchange. All of them run on the main thread of the device that sent the request,
// when that device drains its queue; none runs after Abort.
struct HttpCallbacks {
    std::function<void(const HttpResponse&)> onComplete{};
    // Bytes received so far and the expected total (-1 while unknown). For a resumed download both
    // include the part that was already on disk.
    std::function<void(int64_t received, int64_t expected)> onProgress{};
    // Each piece of the answer's body as it arrives, in order (also for streamed downloads).
    std::function<void(std::string_view fragment)> onFragment{};
};

// One request in flight or finished. Created by HttpClient::Send; the caller may keep it to abort the
// request, poll its progress, or wait for it in a routine (WaitForOperation). It is done on the frame
// its completion handler runs; an aborted operation never becomes done.
class HttpOperation : public AsyncOperation {
public:
    HttpOperation(HttpRequest request, HttpCallbacks callbacks, std::weak_ptr<MainThreadQueue> queue);
    HttpOperation(const HttpOperation&) = delete;
    HttpOperation& operator=(const HttpOperation&) = delete;

    // Stops the exchange; no handler of this operation runs afterwards. Harmless when already done.
    void Abort();
    // Drops the handlers without stopping the exchange.
    void ClearCallbacks();

    bool IsAborted() const { return m_Aborted.load(); }
    // Valid once IsDone.
    const HttpResponse& Response() const { return m_Response; }
    const HttpRequest& Request() const { return m_Request; }

    // Live counts, updated by the worker as data arrives. Progress() (0..1, 1 once done) follows them on
    // each frame that delivers news of the exchange.
    int64_t BytesReceived() const { return m_Received.load(); }
    int64_t BytesExpected() const { return m_Expected.load(); }
    // The status of the answer as soon as its headers arrived, 0 before.
    int32_t StatusSoFar() const { return m_StatusSoFar.load(); }

    // Worker side (the HTTP worker thread only). Each Post* hands work to the owning device's queue.
    void ReportStatus(int32_t status) { m_StatusSoFar = status; }
    void ReportCounts(int64_t received, int64_t expected) {
        m_Received = received;
        m_Expected = expected;
    }
    void AddReceived(int64_t bytes) { m_Received += bytes; }
    bool WantsProgress() const { return m_WantsProgress; }
    bool WantsFragments() const { return m_WantsFragments; }
    void PostProgress();
    void PostFragment(std::string fragment);
    void PostCompletion(HttpResponse response);

private:
    friend class HttpWorker;

    // Main-thread side.
    void DeliverProgress();
    void DeliverFragment(const std::string& fragment);
    void DeliverCompletion(HttpResponse response);
    void Post(std::function<void()> work);

    HttpRequest m_Request;
    HttpCallbacks m_Callbacks;
    // Fixed at construction so the worker can read them while the main thread changes the callbacks.
    const bool m_WantsProgress;
    const bool m_WantsFragments;
    std::weak_ptr<MainThreadQueue> m_Queue;
    std::weak_ptr<HttpOperation> m_Self;

    void UpdateProgress();

    HttpResponse m_Response;
    std::atomic<bool> m_Aborted{false};
    std::atomic<int64_t> m_Received{0};
    std::atomic<int64_t> m_Expected{-1};
    std::atomic<int32_t> m_StatusSoFar{0};
    std::atomic<bool> m_ProgressPending{false};
    int64_t m_LastReportedReceived = -1;
};

using HttpOperationPtr = std::shared_ptr<HttpOperation>;

}  // namespace platform
