#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http/HttpOperation.h"

namespace platform {

// The one background thread of the process that runs every HTTP exchange (libcurl's multi interface)
// and reads file:// URLs. Results go back to the queue of the device that sent each request.
class HttpWorker {
public:
    static HttpWorker& Instance();

    void Submit(std::shared_ptr<HttpOperation> operation);
    void Cancel(std::shared_ptr<HttpOperation> operation);

    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    struct Transfer;

private:
    HttpWorker();
    void Run();
    void StartPending();
    void CancelPending();
    void FinishDone();
    void StartTransfer(const std::shared_ptr<HttpOperation>& operation);
    void ServeFile(const std::shared_ptr<HttpOperation>& operation);
    void Complete(Transfer& transfer, int code);

    void* m_Multi = nullptr;
    std::mutex m_Mutex;
    std::vector<std::shared_ptr<HttpOperation>> m_Submitted;
    std::vector<std::shared_ptr<HttpOperation>> m_Cancelled;
    std::vector<std::unique_ptr<Transfer>> m_Active;
    bool m_Stop = false;
    std::thread m_Thread;
};

}  // namespace platform
