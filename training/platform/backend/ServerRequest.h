#pragma once

#include <functional>
#include <string>

#include "training/platform/backend/RequestTypes.h"
#include "training/platform/backend/ServerResponse.h"

namespace Mindloft::REST {

// A plain description of a backend call, kept for callers that queue calls as data.
struct ServerRequest {
    RestRequestType type = RestRequestType::GET;
    std::string request;
    RequestFields header;
    RequestFields body;
    std::string bodyJson;
    std::function<void(const ServerResponse&)> result;
};

}  // namespace Mindloft::REST
