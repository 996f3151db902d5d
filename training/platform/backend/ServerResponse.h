#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/crypto/SecureRandom.h"
#include "platform/json/Json.h"
#include "platform/text/EnumNames.h"

namespace Mindloft::REST {

// How callers tell answers apart.
enum class ResponseCodeType : int32_t {
    NotDefined = 0,
    Success_Ok = 1,
    Success_Created = 2,
    Success_NoContent = 3,
    ClientError_BadRequest = 4,
    ClientError_Unauthorized = 5,
    ClientError_Forbidden = 6,
    ClientError_NotFound = 7,
    ClientError_Conflict = 8,
    ServerError_Internal = 9,
    NotRecognized = 10
};

}  // namespace Mindloft::REST

template <>
struct platform::EnumNames<Mindloft::REST::ResponseCodeType> {
    using E = Mindloft::REST::ResponseCodeType;
    static constexpr platform::EnumEntry<E> entries[] = {
        {E::NotDefined, "NotDefined"},
        {E::Success_Ok, "Success_Ok"},
        {E::Success_Created, "Success_Created"},
        {E::Success_NoContent, "Success_NoContent"},
        {E::ClientError_BadRequest, "ClientError_BadRequest"},
        {E::ClientError_Unauthorized, "ClientError_Unauthorized"},
        {E::ClientError_Forbidden, "ClientError_Forbidden"},
        {E::ClientError_NotFound, "ClientError_NotFound"},
        {E::ClientError_Conflict, "ClientError_Conflict"},
        {E::ServerError_Internal, "ServerError_Internal"},
        {E::NotRecognized, "NotRecognized"}};
};

namespace Mindloft::REST {

// The result of one exchange with the training backend.
//
// `code` is the HTTP status of a successful exchange and 0 when the transfer failed or the server
// answered with an error status; `content` is then the HTTP client's error text ("HTTP/1.1 404 Not
// Found") instead of the body. `httpStatus` keeps what the client actually saw (0 without an answer),
// so Code classifies an error answer by its status; a response made by hand without it is classified
// by the status numbers in its text.
class ServerResponse {
public:
    static constexpr int64_t CODE_SUCCESS_OK = 200;
    static constexpr int64_t CODE_SUCCESS_CREATED = 201;
    static constexpr int64_t CODE_SUCCESS_NO_CONTENT = 204;
    static constexpr int64_t CODE_CLIENT_ERROR_BAD_REQUEST = 400;
    static constexpr int64_t CODE_CLIENT_ERROR_UNAUTHORIZED = 401;
    static constexpr int64_t CODE_CLIENT_ERROR_FORBIDDEN = 403;
    static constexpr int64_t CODE_CLIENT_ERROR_NOT_FOUND = 404;
    static constexpr int64_t CODE_CLIENT_ERROR_CONFLICT = 409;
    static constexpr int64_t CODE_SERVER_ERROR_INTERNAL = 500;

    int64_t code = 0;
    std::optional<std::string> content;
    std::optional<int32_t> httpStatus;
    // A successful answer's body read as JSON away from the main thread; none when it is not JSON.
    std::shared_ptr<const platform::json::Json> json;

    // Computed on first read and kept, unless it comes out NotDefined.
    ResponseCodeType Code() const;
    bool Success() const { return code != 0 && code < 300; }
    // True writes 200, false 500; a Code already computed stays.
    void SetSuccess(bool success) { code = success ? CODE_SUCCESS_OK : CODE_SERVER_ERROR_INTERNAL; }
    bool HasData() const { return content && !content->empty(); }
    const platform::crypto::Guid& Identifier() const { return m_Identifier; }
    void SetIdentifier(const platform::crypto::Guid& identifier) { m_Identifier = identifier; }

    // "Success" or "Failed", the name of Code and the content, one per line. Secret values in a JSON
    // content (tokens, passwords, client secrets) are written as "***".
    std::string ToString() const;

    static ResponseCodeType FromStatus(int64_t status);
    // The first of 400, 401, 403, 404, 409 and 500 found in the text, NotRecognized when none is.
    static ResponseCodeType FromErrorText(const std::string& text);

private:
    mutable ResponseCodeType m_CachedCode = ResponseCodeType::NotDefined;
    platform::crypto::Guid m_Identifier;
};

}  // namespace Mindloft::REST
