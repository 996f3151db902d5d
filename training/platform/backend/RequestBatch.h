#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/platform/backend/Request.h"

namespace Mindloft::REST {

// Runs requests strictly one after the other and can run the failed ones again.
class RequestBatch : public std::enable_shared_from_this<RequestBatch> {
public:
    using OnBatchEnded = std::function<void(const std::shared_ptr<RequestBatch>& batch)>;

    static std::shared_ptr<RequestBatch> Create();

    // Finished requests in completion order, by the success of their response.
    std::vector<std::shared_ptr<Request>> Requests;
    std::vector<std::shared_ptr<Request>> FailedRequests;

    void Add(std::shared_ptr<Request> request);
    // Runs the queue on `component`; an empty queue does nothing and never calls back.
    void Execute(platform::Behaviour* component, OnBatchEnded callback);
    // Runs the failed requests again (Requests keeps what it holds); without failures the callback runs
    // at once.
    void Retry(platform::Behaviour* component, OnBatchEnded callback);
    bool Success() const { return FailedRequests.empty(); }
    bool IsRunning() const { return m_Running; }

private:
    RequestBatch() = default;
    void Start(platform::Behaviour* component, OnBatchEnded callback);
    void PlayNext();
    void Finished(const std::shared_ptr<Request>& request);

    std::deque<std::shared_ptr<Request>> m_Queue;
    platform::Ref<platform::Behaviour> m_Component;
    OnBatchEnded m_Callback;
    bool m_Running = false;
};

}  // namespace Mindloft::REST
