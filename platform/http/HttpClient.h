#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MainThreadQueue.h"
#include "platform/http/HttpOperation.h"
#include "platform/http/HttpRequest.h"

namespace platform {

class Device;

// A device's HTTP client. Requests run on the process's HTTP worker; their handlers run on this
// client's queue (the device's main thread), in whatever order the answers arrive.
class HttpClient {
public:
    // Maps the path of a file:// URL to a real path (the device's shared storage, for example).
    using FilePathResolver = std::function<std::string(const std::string& path)>;

    explicit HttpClient(MainThreadQueuePtr queue);
    // The client of a device (made on first use): handlers run on that device's frame and file://
    // paths under "/storage/emulated/0/" map to its shared storage.
    static HttpClient& Of(Device& device);
    static HttpClient& Current();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpOperationPtr Send(HttpRequest request, HttpCallbacks callbacks = {});
    HttpOperationPtr Get(const std::string& url, std::function<void(const HttpResponse&)> onComplete);

    void SetFilePathResolver(FilePathResolver resolver) { m_Resolver = std::move(resolver); }
    // Aborts every request of this client that is still running (when the device shuts down).
    void AbortAll();
    // Whether a request of this client has not yet delivered its completion (nor been aborted).
    bool HasRequestsInFlight() const;
    const MainThreadQueuePtr& Queue() const { return m_Queue; }

private:
    void ResolveFileUrl(HttpRequest& request) const;

    MainThreadQueuePtr m_Queue;
    FilePathResolver m_Resolver;
    std::vector<std::weak_ptr<HttpOperation>> m_Running;
    // Finished entries are dropped once the list has doubled since the last sweep, so a burst of
    // requests (a list of thumbnails) costs each one a constant share of the sweeping.
    size_t m_SweepAt = 16;
};

}  // namespace platform
