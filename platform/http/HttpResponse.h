#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/HttpRequest.h"
#include "platform/media/Image.h"

namespace platform {

// Why an exchange ended without an answer from the server.
enum class HttpFailure {
    None = 0,        // the server answered (any status, including 3xx, 4xx and 5xx)
    CannotConnect,   // refused, unreachable, name not resolved
    TimedOut,        // connecting took too long, or the transfer stalled
    ConnectionLost,  // the server closed the connection before or while answering
    TlsError,        // certificate or handshake refused
    FileError,       // a file:// URL that cannot be read, or a download file that cannot be written
    Aborted,         // cancelled by the caller (never delivered: aborted requests do not call back)
    TooLarge,        // the body held in memory passed the request's maxBodyBytes
    Other,
};

struct HttpResponse {
    // False when no answer came at all (see failure); status is 0 then.
    bool hasResponse = false;
    int32_t status = 0;
    HttpFailure failure = HttpFailure::None;
    // For a failure without answer: the client's description, which never holds numbers from the URL.
    std::string failureText;
    // Headers of the final answer, in arrival order.
    HttpFields headers;
    std::vector<uint8_t> body;
    // Set for image requests whose body decoded as PNG or JPEG.
    std::shared_ptr<const media::Image> image;
    // For streamed downloads: the completed file.
    std::string downloadedFile;
    // The URL that produced the answer after redirects.
    std::string effectiveUrl;

    std::string Text() const { return std::string(body.begin(), body.end()); }
    std::optional<std::string> Header(const std::string& name) const;

    // 2xx.
    bool IsSuccessStatus() const { return hasResponse && status >= 200 && status < 300; }
    // A failed status (400 and above) or no answer at all.
    bool IsError() const { return !hasResponse || status >= 400; }
    // "HTTP/1.1 404 Not Found" for error statuses, the failure description without an answer, and empty
    // otherwise.
    std::string ErrorText() const;

    static std::string ReasonPhrase(int32_t status);
};

}  // namespace platform
