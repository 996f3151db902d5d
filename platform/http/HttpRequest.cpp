/*
 * Builds the description of one HTTP exchange and answers questions about it. The named
 * constructors fill in URL, method, body and content type, and header names are compared without
 * regard to case. HttpWorker reads these fields to set up a transfer or to serve a local file.
 */
#include "platform/http/HttpRequest.h"

#include <strings.h>

#include "platform/text/UrlEncoding.h"

namespace platform {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
    HttpRequest request;
    request.url = std::move(url);
    request.method = "POST";
    request.body = text::UrlEncoding::FormBody(fields);
    request.bodyContentType = "application/x-www-form-urlencoded";
    return request;
}

HttpRequest HttpRequest::PostRaw(std::string url, std::string body, std::string contentType) {
    HttpRequest request;
    request.url = std::move(url);
    request.method = "POST";
    request.body = std::move(body);
    request.bodyContentType = std::move(contentType);
    return request;
}

HttpRequest HttpRequest::PutViaOverride(std::string url, std::string body, std::string contentType) {
    HttpRequest request = PostRaw(std::move(url), std::move(body), std::move(contentType));
    request.SetHeader("X-HTTP-Method-Override", "PUT");
    return request;
}

// A replaced header keeps its place in the list and its first spelling: setting "content-type"
// after "Content-Type" changes just the value.
void HttpRequest::SetHeader(const std::string& name, std::string value) {
    for (auto& [key, existing] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0) {
            existing = std::move(value);
            return;
        }
    }
    headers.emplace_back(name, std::move(value));
}

std::optional<std::string> HttpRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

// HttpWorker cuts off these seven characters without looking again, so a match here is its
// precondition.
bool HttpRequest::IsFileUrl() const {
    return strncasecmp(url.c_str(), "file://", 7) == 0;
}

}  // namespace platform
