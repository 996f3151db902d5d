#pragma once

#include <cstdint>
#include <optional>

#include "platform/http/HttpRequest.h"
#include "platform/text/EnumNames.h"

namespace Mindloft::REST {

// The verbs of the backend (RESTApi::RequestType).
enum class RestRequestType : int32_t { GET = 0, POST = 1, PUT = 2 };

// Which stored token authorizes a request (Request::GrantType): the user's access token or the
// application's client token.
enum class RequestGrantType : int32_t { User = 0, Client = 1 };

// Header and body fields, kept in insertion order (the order in which they are sent).
using RequestFields = platform::HttpFields;
using OptionalFields = std::optional<RequestFields>;

}  // namespace Mindloft::REST

template <>
struct platform::EnumNames<Mindloft::REST::RestRequestType> {
    using E = Mindloft::REST::RestRequestType;
    static constexpr platform::EnumEntry<E> entries[] = {{E::GET, "GET"}, {E::POST, "POST"}, {E::PUT, "PUT"}};
};

template <>
struct platform::EnumNames<Mindloft::REST::RequestGrantType> {
    using E = Mindloft::REST::RequestGrantType;
    static constexpr platform::EnumEntry<E> entries[] = {{E::User, "User"}, {E::Client, "Client"}};
};
