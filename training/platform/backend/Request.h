#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/routines/Routine.h"
#include "training/platform/backend/RequestTypes.h"
#include "training/platform/backend/ServerResponse.h"

namespace platform {
class Behaviour;
}

namespace Mindloft::REST {

// One call to the training backend, made with Request::Builder and shared by whoever executes it and
// its completion callback.
class Request : public std::enable_shared_from_this<Request> {
public:
    using GrantType = RequestGrantType;
    using OnDone = std::function<void(const std::shared_ptr<Request>& request)>;

    class Builder {
    public:
        explicit Builder(std::string url);
        Builder& WithType(RestRequestType type);
        Builder& WithGrantType(GrantType grant);
        Builder& WithHeaders(RequestFields headers);
        Builder& WithBody(RequestFields body);
        Builder& WithCallback(OnDone callback);
        // The same request on every call.
        std::shared_ptr<Request> Build() const { return m_Request; }

    private:
        std::shared_ptr<Request> m_Request;
    };

    RestRequestType RequestType = RestRequestType::GET;
    GrantType Grant = GrantType::User;
    // Relative to the backend host ("/api/users/me").
    std::string Url;
    // Extra headers, set after the common ones.
    OptionalFields Headers;
    OptionalFields Body;
    // Set when an exchange has finished; replaced by every execution.
    std::optional<ServerResponse> Response;
    // Set by Execute; cleared just before it is called.
    OnDone Callback;
    // The transfer of the latest execution.
    platform::RoutineHandle Routine;

    // Starts the transfer as a routine on `component`. The callback runs once, on that component's
    // device, when the answer has been read; never when the component is destroyed first.
    void Execute(platform::Behaviour* component, OnDone callback);
    void ProcessResponse(ServerResponse response);

    // The verb, the URL, one "key, value" line per body field (secrets as "***") and the response.
    std::string ToString() const;

private:
    Request() = default;
    platform::Routine MakeTransfer();
};

}  // namespace Mindloft::REST
