#include "platform/http/HttpClient.h"

#include <algorithm>

#include "platform/core/Device.h"
#include "platform/core/PerDevice.h"
#include "platform/http/HttpWorker.h"
#include "platform/log/Log.h"
#include "platform/storage/FileRoots.h"
#include "platform/text/UrlEncoding.h"

namespace platform {

HttpClient::HttpClient(MainThreadQueuePtr queue) : m_Queue(std::move(queue)) {}

HttpClient::~HttpClient() {
    AbortAll();
}

HttpClient& HttpClient::Of(Device& device) {
    static PerDeviceObject<HttpClient> clients;
    return clients.In(device.Statics(), [&device] {
        auto client = std::make_shared<HttpClient>(device.MainQueuePtr());
        client->SetFilePathResolver([&device](const std::string& path) {
            if (path.rfind(FileRoots::kSharedStorageDevicePrefix, 0) != 0) {
                return path;
            }
            auto mapped = platform::FileRoots::Of(device).MapDevicePath(path);
            return mapped ? mapped->string() : std::string();  // a refused path reads as a missing file
        });
        return client;
    });
}

HttpClient& HttpClient::Current() {
    if (Device* device = Device::Current()) {
        return Of(*device);
    }
    static PerDevice<std::shared_ptr<HttpClient>> detached;
    std::shared_ptr<HttpClient>& client = detached.Get();
    if (!client) {
        // Handlers of this client only run where someone drains its queue.
        Log::Warning("HTTP client used outside any device");
        client = std::make_shared<HttpClient>(std::make_shared<MainThreadQueue>());
    }
    return *client;
}

HttpOperationPtr HttpClient::Send(HttpRequest request, HttpCallbacks callbacks) {
    if (request.IsFileUrl()) {
        ResolveFileUrl(request);
    }
    auto operation = std::make_shared<HttpOperation>(std::move(request), std::move(callbacks), m_Queue);
    if (m_Running.size() >= m_SweepAt) {
        std::erase_if(m_Running, [](const std::weak_ptr<HttpOperation>& weak) {
            auto running = weak.lock();
            return !running || running->IsDone() || running->IsAborted();
        });
        m_SweepAt = std::max<size_t>(16, m_Running.size() * 2);
    }
    m_Running.push_back(operation);
    HttpWorker::Instance().Submit(operation);
    return operation;
}

HttpOperationPtr HttpClient::Get(const std::string& url,
                                 std::function<void(const HttpResponse&)> onComplete) {
    HttpCallbacks callbacks;
    callbacks.onComplete = std::move(onComplete);
    return Send(HttpRequest::Get(url), std::move(callbacks));
}

void HttpClient::AbortAll() {
    for (auto& weak : m_Running) {
        if (auto operation = weak.lock()) {
            operation->Abort();
        }
    }
    m_Running.clear();
}

bool HttpClient::HasRequestsInFlight() const {
    return std::any_of(m_Running.begin(), m_Running.end(), [](const std::weak_ptr<HttpOperation>& weak) {
        auto running = weak.lock();
        return running && !running->IsDone() && !running->IsAborted();
    });
}

void HttpClient::ResolveFileUrl(HttpRequest& request) const {
    if (!m_Resolver) {
        return;
    }
    std::string path = text::UrlEncoding::PercentDecode(request.url.substr(7));
    std::string resolved = m_Resolver(path);
    std::string escaped;
    for (char c : resolved) {
        escaped += c == '%' ? std::string("%25") : std::string(1, c);  // the worker decodes the path again
    }
    request.url = "file://" + escaped;
}

}  // namespace platform
