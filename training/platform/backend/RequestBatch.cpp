/*
 * Drains a queue of requests one at a time: PlayNext executes the front request, Finished files it
 * by the success of its response and calls PlayNext again, and an empty queue ends the run with
 * the callback. Execute begins with empty result lists, while Retry feeds the failures back into
 * the same queue.
 */
#include "training/platform/backend/RequestBatch.h"

namespace Mindloft::REST {

std::shared_ptr<RequestBatch> RequestBatch::Create() {
    return std::shared_ptr<RequestBatch>(new RequestBatch());
}

void RequestBatch::Add(std::shared_ptr<Request> request) {
    if (request) {
        m_Queue.push_back(std::move(request));
    }
}

void RequestBatch::Execute(platform::Behaviour* component, OnBatchEnded callback) {
    if (m_Queue.empty()) {
        return;
    }
    Requests.clear();
    FailedRequests.clear();
    Start(component, std::move(callback));
}

void RequestBatch::Retry(platform::Behaviour* component, OnBatchEnded callback) {
    if (FailedRequests.empty()) {
        if (callback) {
            callback(shared_from_this());
        }
        return;
    }
    for (auto& request : FailedRequests) {
        m_Queue.push_back(std::move(request));
    }
    // Must come before Start: the moved-from entries are null, and Finished refills this same list
    // during the new run.
    FailedRequests.clear();
    Start(component, std::move(callback));
}

void RequestBatch::Start(platform::Behaviour* component, OnBatchEnded callback) {
    m_Component = platform::Ref<platform::Behaviour>(component);
    m_Callback = std::move(callback);
    PlayNext();
}

void RequestBatch::PlayNext() {
    if (m_Queue.empty()) {
        m_Running = false;
        // Called through a copy, because the callback may start the batch again and so replace
        // m_Callback while it is still running.
        OnBatchEnded callback = m_Callback;
        if (callback) {
            callback(shared_from_this());
        }
        return;
    }
    m_Running = true;
    std::shared_ptr<Request> next = std::move(m_Queue.front());
    m_Queue.pop_front();
    // The in-flight request keeps the batch alive; the batch never holds the request it waits for.
    std::shared_ptr<RequestBatch> self = shared_from_this();
    next->Execute(m_Component.Get(), [self](const std::shared_ptr<Request>& done) { self->Finished(done); });
}

void RequestBatch::Finished(const std::shared_ptr<Request>& request) {
    if (request->Response && request->Response->Success()) {
        Requests.push_back(request);
    } else {
        // A request that ends without a response counts as failed too.
        FailedRequests.push_back(request);
    }
    PlayNext();
}

}  // namespace Mindloft::REST
