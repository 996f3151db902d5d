/*
 * Looks up the headers of a finished exchange and turns its outcome into text for error messages.
 * Whether an answer came at all decides first, then the status, whose reason phrase is taken from
 * a fixed table.
 */
#include "platform/http/HttpResponse.h"

#include <strings.h>

namespace platform {

std::optional<std::string> HttpResponse::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

std::string HttpResponse::ErrorText() const {
    // Has to come before the status test: without an answer the status is 0, which would pass as
    // "below 400" and give an empty text.
    if (!hasResponse) {
        return failureText.empty() ? "Request failed" : failureText;
    }
    if (status < 400) {
        return "";
    }
    std::string text = "HTTP/1.1 " + std::to_string(status);
    std::string reason = ReasonPhrase(status);
    // A status that is not in the table, such as 418, gives "HTTP/1.1 418" with no trailing space.
    if (!reason.empty()) {
        text += " " + reason;
    }
    return text;
}

// An empty result means the status is not listed here, not that it is invalid.
std::string HttpResponse::ReasonPhrase(int32_t status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 204:
            return "No Content";
        case 206:
            return "Partial Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 402:
            return "Payment Required";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 416:
            return "Range Not Satisfiable";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "";
    }
}

}  // namespace platform
