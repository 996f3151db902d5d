#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using HttpField = std::pair<std::string, std::string>;
using HttpFields = std::vector<HttpField>;

// A byte range of a request; an open end means "to the end of the resource".
struct HttpRange {
    int64_t first = 0;
    std::optional<int64_t> last;
};

// Everything one exchange needs. Build one with the named constructors, adjust fields, and hand it to
// HttpClient::Send.
struct HttpRequest {
    std::string url;
    std::string method = "GET";
    // Sent in order; SetHeader replaces an earlier header of the same name (names ignore case).
    HttpFields headers;
    // A raw body (also allowed on GET). Its content type is declared only when no "Content-Type"
    // header was set explicitly.
    std::optional<std::string> body;
    std::string bodyContentType;
    std::optional<HttpRange> range;
    // Advertise gzip/deflate and decode the answer transparently.
    bool acceptCompressed = true;
    // Stream a successful answer into this file instead of memory (written to "<path>.part" and moved
    // into place once complete).
    std::string downloadPath;
    // With downloadPath: continue a partial "<path>.part" with a Range request.
    bool resumeDownload = false;
    // Decode the answer as PNG/JPEG on the worker thread (HttpResponse::image).
    bool decodeImage = false;
    // Give up when connecting takes longer than this.
    double connectTimeoutSeconds = 15.0;
    // Give up when no byte arrives for this long; a slow but steady download never trips it.
    double stallTimeoutSeconds = 30.0;
    // Limit for the whole exchange, so that a server trickling bytes cannot hold a request for ever;
    // 0 means none (for streamed downloads of large files, which the stall time-out still guards).
    double totalTimeoutSeconds = 120.0;
    // The largest body kept in memory; a longer answer ends the request (HttpFailure::TooLarge).
    // Answers streamed to downloadPath are limited by the disk only.
    int64_t maxBodyBytes = kDefaultMaxBodyBytes;
    // Keep only the first bytes of the body and end the exchange there, as a success: for a reader
    // that needs only the start of a large file, in case the server ignores the range asked for.
    std::optional<int64_t> keepFirstBytes;

    static constexpr int64_t kDefaultMaxBodyBytes = int64_t{64} * 1024 * 1024;

    static HttpRequest Get(std::string url);
    // "application/x-www-form-urlencoded" body from the fields, in the given order.
    static HttpRequest PostForm(std::string url, const HttpFields& fields);
    static HttpRequest PostRaw(std::string url, std::string body, std::string contentType);
    // A POST that asks the server to treat it as PUT ("X-HTTP-Method-Override: PUT").
    static HttpRequest PutViaOverride(std::string url, std::string body, std::string contentType);

    void SetHeader(const std::string& name, std::string value);
    std::optional<std::string> Header(const std::string& name) const;
    bool IsFileUrl() const;
};

}  // namespace platform
