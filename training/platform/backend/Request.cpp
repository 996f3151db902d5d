#include "training/platform/backend/Request.h"

#include "platform/core/Behaviour.h"
#include "platform/log/Log.h"
#include "training/platform/EnumUtils.h"
#include "training/platform/backend/RESTApi.h"
#include "training/platform/backend/SecretMasking.h"

namespace Mindloft::REST {

Request::Builder::Builder(std::string url) : m_Request(std::shared_ptr<Request>(new Request())) {
    m_Request->Url = std::move(url);
}

Request::Builder& Request::Builder::WithType(RestRequestType type) {
    m_Request->RequestType = type;
    return *this;
}

Request::Builder& Request::Builder::WithGrantType(GrantType grant) {
    m_Request->Grant = grant;
    return *this;
}

Request::Builder& Request::Builder::WithHeaders(RequestFields headers) {
    m_Request->Headers = std::move(headers);
    return *this;
}

Request::Builder& Request::Builder::WithBody(RequestFields body) {
    m_Request->Body = std::move(body);
    return *this;
}

Request::Builder& Request::Builder::WithCallback(OnDone callback) {
    m_Request->Callback = std::move(callback);
    return *this;
}

void Request::Execute(platform::Behaviour* component, OnDone callback) {
    Callback = std::move(callback);
    if (component == nullptr) {
        platform::Log::Warning("Request " + Url + " was executed without a component; not sent");
        return;
    }
    Routine = component->StartRoutine(MakeTransfer());
}

platform::Routine Request::MakeTransfer() {
    std::shared_ptr<Request> self = shared_from_this();
    RESTApi::Result done = [self](ServerResponse response) { self->ProcessResponse(std::move(response)); };
    switch (RequestType) {
        case RestRequestType::POST:
            return RESTApi::PostRequest(Url, Grant, Headers, Body, std::move(done));
        case RestRequestType::PUT:
            return RESTApi::PutRequest(Url, Grant, Headers, Body, std::move(done));
        case RestRequestType::GET:
        default:
            return RESTApi::GetRequest(Url, Grant, Headers, std::string(), std::move(done));
    }
}

void Request::ProcessResponse(ServerResponse response) {
    Response = std::move(response);
    // Cleared first, so that the callback may execute the request again with a new one.
    OnDone callback = std::move(Callback);
    Callback = nullptr;
    if (callback) {
        callback(shared_from_this());
    }
}

std::string Request::ToString() const {
    std::string text = tessel::EnumUtils::ToString(RequestType) + "\n" + Url;
    if (Body) {
        for (const auto& [key, value] : *Body) {
            text += "\n" + key + ", " + SecretMasking::Shown(key, value);
        }
    }
    if (Response) {
        text += "\n" + Response->ToString();
    }
    return text;
}

}  // namespace Mindloft::REST
