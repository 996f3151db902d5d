#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/HttpRequest.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace platform::testing {

// What a route answers.
struct CannedAnswer {
    int status = 200;
    std::string body{};
    std::string contentType = "text/plain";
    HttpFields headers{};
    // Wait this long before answering.
    double delaySeconds = 0.0;
    // Send the body in pieces spread over this long (a slow download that keeps data flowing).
    double trickleSeconds = 0.0;
    // Send the status line and headers, then close the connection without the body.
    bool dropConnection = false;
    // Accept the request and never answer (until the server stops).
    bool neverAnswer = false;
    // Send the body over and over without end (chunked), until the client goes away.
    bool endlessBody = false;
};

// One request as a test server saw it.
struct RecordedRequest {
    std::string method;
    std::string path;
    // Query parameters (sorted by name).
    std::multimap<std::string, std::string> query;
    // Header names in lower case.
    std::map<std::string, std::string> headers;
    // Headers as sent, in arrival order (recorded by RawHttpServer only).
    HttpFields headerLines;
    std::string body;
    // The body read as a URL-encoded form, in the order sent.
    HttpFields formFields;
    // The path segments that a pattern route's "{}" placeholders matched, in order.
    std::vector<std::string> pathParams;

    std::optional<std::string> Header(const std::string& name) const;
};

// An HTTP server on 127.0.0.1 with a free port, for tests of every HTTP client. Routes match the method
// and the exact decoded path ("/a b.mp4" for "/a%20b.mp4", without query), or a path pattern; unknown
// paths answer 404. Every request is recorded. Served bodies honour "Range" requests and are compressed when
// the client asks for gzip.
class LoopbackServer {
public:
    using Handler = std::function<CannedAnswer(const RecordedRequest&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return m_Port; }
    // "http://127.0.0.1:PORT"
    std::string BaseUrl() const;
    std::string Url(const std::string& path) const { return BaseUrl() + path; }

    void Route(const std::string& method, const std::string& path, CannedAnswer answer);
    void Route(const std::string& method, const std::string& path, Handler handler);
    // A route for every path the pattern matches: "{}" stands for one whole, non-empty path segment
    // ("/api/games/{}/sessions/{}" matches "/api/games/3/sessions/17", giving pathParams "3", "17").
    // Exact routes are tried first, then patterns in the order added.
    void RoutePattern(const std::string& method, const std::string& pattern, Handler handler);
    // Shorthand for a GET route with a 200 answer.
    void Serve(const std::string& path, std::string body, std::string contentType = "text/plain");

    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedRequest> RequestsTo(const std::string& path) const;
    size_t RequestCount() const;
    void ClearRequests();

    // Releases requests held by neverAnswer routes and stops serving.
    void Stop();

private:
    void Handle(const httplib::Request& request, httplib::Response& response);
    void Answer(const CannedAnswer& answer, httplib::Response& response);
    bool WaitUnlessStopped(double seconds);

    std::unique_ptr<httplib::Server> m_Server;
    std::thread m_Thread;
    int m_Port = 0;

    mutable std::mutex m_Mutex;
    std::condition_variable m_StopSignal;
    bool m_Stopping = false;
    struct PatternRoute {
        std::string method;
        std::vector<std::string> segments;
        Handler handler;
    };
    // The handler for a request and the placeholder texts it matched; empty when none matches.
    Handler FindHandler(const std::string& method, const std::string& path,
                        std::vector<std::string>& params) const;

    std::map<std::pair<std::string, std::string>, Handler> m_Routes;
    std::vector<PatternRoute> m_PatternRoutes;
    std::vector<RecordedRequest> m_Requests;
};

}  // namespace platform::testing
