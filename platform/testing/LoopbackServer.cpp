/*
 * Runs a real HTTP server on a background thread and answers from routes that a test sets up. A
 * catch-all handler records each request it gets, looks up a route and turns the route's
 * CannedAnswer into a response, including slow, broken and endless ones. Routes, recorded requests
 * and the stop flag share one mutex, because the test thread and the server's threads both use
 * them. Waits inside answers end early once Stop raises the flag, so that the server thread can be
 * joined.
 */
#include "platform/testing/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include "platform/text/UrlEncoding.h"

namespace platform::testing {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

RecordedRequest Record(const httplib::Request& request) {
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = request.path;
    recorded.body = request.body;
    for (const auto& [name, value] : request.headers) {
        recorded.headers[Lower(name)] = value;
    }
    if (request.get_header_value("Content-Type").find("application/x-www-form-urlencoded") == 0) {
        recorded.formFields = text::UrlEncoding::ParseFormBody(request.body);
    }
    // The query is cut from the raw target, since the path comes without it; repeated names all
    // stay in the multimap.
    size_t question = request.target.find('?');
    if (question != std::string::npos) {
        for (auto& [name, value] : text::UrlEncoding::ParseFormBody(request.target.substr(question + 1))) {
            recorded.query.emplace(name, value);
        }
    }
    return recorded;
}

// Empty parts are kept: "/a/b" gives "", "a", "b", and "/a/" gives "", "a", "", one segment more
// than "/a", so a pattern without the trailing slash does not match it.
std::vector<std::string> Segments(const std::string& path) {
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) {
            slash = path.size();
        }
        segments.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return segments;
}

}  // namespace

std::optional<std::string> RecordedRequest::Header(const std::string& name) const {
    auto it = headers.find(Lower(name));
    if (it == headers.end()) {
        return std::nullopt;
    }
    return it->second;
}

LoopbackServer::LoopbackServer() : m_Server(std::make_unique<httplib::Server>()) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    m_Server->Get(".*", handler);
    m_Server->Post(".*", handler);
    m_Server->Put(".*", handler);
    m_Server->Patch(".*", handler);
    m_Server->Delete(".*", handler);
    m_Server->Options(".*", handler);
    m_Server->set_keep_alive_max_count(1);  // no idle connections to wait for when stopping
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    if (m_Port <= 0) {
        throw std::runtime_error("cannot bind a loopback port");
    }
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    // Requests can be answered as soon as the constructor returns, and Stop cannot come before
    // listening has begun.
    while (!m_Server->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

// The flag is set under the mutex so that no waiter misses it, and waiters are woken before stop
// and join, which would otherwise wait for handlers held in WaitUnlessStopped. A second call, such
// as the destructor's after an explicit Stop, finds the thread already joined and leaves the
// server alone.
void LoopbackServer::Stop() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_StopSignal.notify_all();
    if (m_Thread.joinable()) {
        m_Server->stop();
        m_Thread.join();
    }
}

std::string LoopbackServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_Port);
}

void LoopbackServer::Route(const std::string& method, const std::string& path, CannedAnswer answer) {
    Route(method, path, [answer](const RecordedRequest&) { return answer; });
}

void LoopbackServer::Route(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(m_Mutex);
    // A later route for the same method and path replaces the earlier one.
    m_Routes[{method, path}] = std::move(handler);
}

void LoopbackServer::RoutePattern(const std::string& method, const std::string& pattern, Handler handler) {
    std::lock_guard lock(m_Mutex);
    m_PatternRoutes.push_back(PatternRoute{method, Segments(pattern), std::move(handler)});
}

// Reads the routes without locking, so the caller must hold m_Mutex. params changes only when a
// pattern matches; an exact route leaves it as it was.
LoopbackServer::Handler LoopbackServer::FindHandler(const std::string& method, const std::string& path,
                                                    std::vector<std::string>& params) const {
    if (auto it = m_Routes.find({method, path}); it != m_Routes.end()) {
        return it->second;
    }
    std::vector<std::string> segments = Segments(path);
    for (const PatternRoute& route : m_PatternRoutes) {
        if (route.method != method || route.segments.size() != segments.size()) {
            continue;
        }
        std::vector<std::string> matched;
        bool matches = true;
        for (size_t i = 0; i < segments.size() && matches; ++i) {
            if (route.segments[i] == "{}") {
                matches = !segments[i].empty();
                matched.push_back(segments[i]);
            } else {
                matches = route.segments[i] == segments[i];
            }
        }
        if (matches) {
            params = std::move(matched);
            return route.handler;
        }
    }
    return nullptr;
}

void LoopbackServer::Serve(const std::string& path, std::string body, std::string contentType) {
    CannedAnswer answer;
    answer.body = std::move(body);
    answer.contentType = std::move(contentType);
    Route("GET", path, answer);
}

std::vector<RecordedRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests;
}

std::vector<RecordedRequest> LoopbackServer::RequestsTo(const std::string& path) const {
    std::vector<RecordedRequest> matching;
    for (auto& request : Requests()) {
        if (request.path == path) {
            matching.push_back(request);
        }
    }
    return matching;
}

size_t LoopbackServer::RequestCount() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests.size();
}

void LoopbackServer::ClearRequests() {
    std::lock_guard lock(m_Mutex);
    m_Requests.clear();
}

// True when the whole time has passed, false as soon as the server is stopping. The predicate is
// tested before any sleep, so 0 seconds is a plain check of the flag.
bool LoopbackServer::WaitUnlessStopped(double seconds) {
    std::unique_lock lock(m_Mutex);
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    return !m_StopSignal.wait_until(lock, until, [this] { return m_Stopping; });
}

void LoopbackServer::Handle(const httplib::Request& request, httplib::Response& response) {
    RecordedRequest recorded = Record(request);
    Handler handler;
    {
        std::lock_guard lock(m_Mutex);
        // A HEAD request uses the GET route but is recorded as HEAD.
        handler =
            FindHandler(request.method == "HEAD" ? "GET" : request.method, request.path, recorded.pathParams);
        // Recorded before the answer is made, so a test also sees requests whose answer is still
        // delayed and those that get a 404.
        m_Requests.push_back(recorded);
    }
    if (!handler) {
        response.status = 404;
        response.set_content("Not Found", "text/plain");
        return;
    }
    // Runs outside the lock: a handler may call Route or Requests, and Answer may wait, all of
    // which take the mutex.
    Answer(handler(recorded), response);
}

// The ways to send a body exclude each other, and the first that applies wins: dropConnection,
// endlessBody, trickleSeconds, then the plain body. The delay, status and headers are handled
// before that choice and so go with each of them.
void LoopbackServer::Answer(const CannedAnswer& answer, httplib::Response& response) {
    if (answer.neverAnswer) {
        WaitUnlessStopped(1e6);
        response.status = 503;
        return;
    }
    if (answer.delaySeconds > 0 && !WaitUnlessStopped(answer.delaySeconds)) {
        response.status = 503;
        return;
    }
    // Left unset, a 200 becomes 206 with the requested part when the request asks for a range.
    if (answer.status != 200) {
        response.status = answer.status;
    }
    for (const auto& [name, value] : answer.headers) {
        response.set_header(name, value);
    }
    if (answer.dropConnection) {
        // Announces one byte more than the body and then fails at once, so the client sees a
        // transfer that cannot be complete.
        response.set_content_provider(answer.body.size() + 1, answer.contentType,
                                      [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    if (answer.endlessBody && !answer.body.empty()) {
        // The body is captured by value, because the provider runs after Answer has returned and
        // its answer is gone.
        response.set_chunked_content_provider(
            answer.contentType, [this, body = answer.body](size_t, httplib::DataSink& sink) {
                return WaitUnlessStopped(0) && sink.write(body.data(), body.size());
            });
        return;
    }
    if (answer.trickleSeconds > 0 && !answer.body.empty()) {
        const std::string body = answer.body;
        // At most 20 pieces are planned: 100 bytes over 2 seconds go out as 5 bytes every 0.1
        // seconds.
        const size_t pieces = std::min<size_t>(body.size(), 20);
        const double pause = answer.trickleSeconds / static_cast<double>(pieces);
        response.set_content_provider(
            body.size(), answer.contentType,
            [this, body, pieces, pause](size_t offset, size_t length, httplib::DataSink& sink) {
                const size_t piece = std::max<size_t>(1, body.size() / pieces);
                if (!WaitUnlessStopped(pause)) {
                    return false;
                }
                sink.write(body.data() + offset, std::min(piece, length));
                return true;
            });
        return;
    }
    response.set_content(answer.body, answer.contentType);
}

}  // namespace platform::testing
