/*
 * Serves canned answers over real loopback sockets. An acceptor thread hands each connection to a
 * thread of its own, which reads one request, records it, looks up its route and replies. The
 * mutex guards the routes, the recorded requests and the connection threads, because tests add
 * routes and read requests while the server runs. Waits for input are cut into polls of at most 50
 * ms with the stop flag checked in between, so a silent client can't hold up destruction.
 */
#include "platform/testing/RawHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <sstream>
#include <stdexcept>

#include "platform/http/HttpResponse.h"
#include "platform/text/UrlEncoding.h"

namespace platform::testing {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trim(const std::string& text) {
    size_t start = text.find_first_not_of(" \t\r");
    size_t end = text.find_last_not_of(" \t\r");
    return start == std::string::npos ? "" : text.substr(start, end - start + 1);
}

// Waits up to 50 ms for the socket to become readable; false when it did not.
bool Readable(int socket) {
    pollfd entry{socket, POLLIN, 0};
    return ::poll(&entry, 1, 50) > 0;
}

void SendAll(int socket, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE that would end the test process.
        ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

RawHttpServer::RawHttpServer() {
    m_Listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it chose.
    address.sin_port = 0;
    if (m_Listener < 0 || ::bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_Listener, 16) != 0) {
        throw std::runtime_error("cannot bind a loopback port");
    }
    socklen_t length = sizeof(address);
    ::getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_Port = ntohs(address.sin_port);
    // Started last, because the loop uses the listening socket at once.
    m_Acceptor = std::thread([this] { AcceptLoop(); });
}

RawHttpServer::~RawHttpServer() {
    m_Stopping = true;
    // The acceptor is joined first, so no new connection thread can appear after the list is
    // taken.
    m_Acceptor.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(m_Mutex);
        // Taken out under the lock but joined without it: Serve locks the same mutex to record its
        // request, so joining while holding it could deadlock.
        connections.swap(m_Connections);
    }
    for (auto& connection : connections) {
        connection.join();
    }
    ::close(m_Listener);
}

std::string RawHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + path;
}

void RawHttpServer::Route(const std::string& method, const std::string& path, CannedAnswer answer) {
    std::lock_guard lock(m_Mutex);
    m_Routes[{method, path}] = std::move(answer);
}

std::vector<RecordedRequest> RawHttpServer::Requests() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests;
}

void RawHttpServer::AcceptLoop() {
    while (!Stopping()) {
        if (!Readable(m_Listener)) {
            continue;
        }
        int socket = ::accept(m_Listener, nullptr, nullptr);
        if (socket < 0) {
            continue;
        }
        std::lock_guard lock(m_Mutex);
        // Finished threads stay in the list until the destructor joins them.
        m_Connections.emplace_back([this, socket] {
            Serve(socket);
            ::close(socket);
        });
    }
}

void RawHttpServer::Serve(int socket) {
    std::string data;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    size_t contentLength = 0;
    while (!Stopping()) {
        // The request is complete once the headers, the four bytes of the blank line and the
        // announced body are in. Without a Content-Length the body counts as empty.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) {
            break;
        }
        if (!Readable(socket)) {
            continue;
        }
        ssize_t n = ::recv(socket, buffer, sizeof(buffer), 0);
        if (n <= 0) {
            return;
        }
        data.append(buffer, static_cast<size_t>(n));
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            std::string lower = Lower(data.substr(0, headerEnd));
            size_t at = lower.find("\r\ncontent-length:");
            if (at != std::string::npos) {
                // The match covers 17 characters, two for the line break and 15 for
                // "content-length:", and stoul skips the space after it. "Content-Length: 5" gives
                // 5.
                contentLength = std::stoul(lower.substr(at + 17));
            }
        }
    }
    if (Stopping()) {
        return;
    }

    RecordedRequest recorded;
    std::istringstream head(data.substr(0, headerEnd));
    std::string line;
    std::getline(head, line);
    std::istringstream requestLine(line);
    std::string target;
    requestLine >> recorded.method >> target;
    size_t question = target.find('?');
    // Without a question mark the position is npos, and substr then keeps the whole target.
    recorded.path = target.substr(0, question);
    if (question != std::string::npos) {
        for (auto& [name, value] : text::UrlEncoding::ParseFormBody(target.substr(question + 1))) {
            recorded.query.emplace(name, value);
        }
    }
    while (std::getline(head, line)) {
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            // The map has lower-case names and keeps the last value of a repeated header;
            // headerLines keeps each line in order with its name as sent.
            recorded.headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
            recorded.headerLines.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
    }
    recorded.body = data.substr(headerEnd + 4, contentLength);
    // Only the start has to match, so a charset after the type is accepted.
    if (recorded.Header("Content-Type").value_or("").find("application/x-www-form-urlencoded") == 0) {
        recorded.formFields = text::UrlEncoding::ParseFormBody(recorded.body);
    }

    CannedAnswer answer;
    answer.status = 404;
    answer.body = "Not Found";
    {
        std::lock_guard lock(m_Mutex);
        // Recorded before any reply, so a client that has its answer finds the request in
        // Requests(). Unrouted and dropped requests are recorded too.
        m_Requests.push_back(recorded);
        auto it = m_Routes.find({recorded.method, recorded.path});
        if (it != m_Routes.end()) {
            // Copied, so the lock isn't held through the delay below and Route can replace the
            // entry meanwhile.
            answer = it->second;
        }
    }
    if (answer.dropConnection) {
        return;
    }
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(answer.delaySeconds);
    while ((answer.neverAnswer || std::chrono::steady_clock::now() < until) && !Stopping()) {
        // Used for its pause of up to 50 ms; the result doesn't matter here.
        Readable(socket);
    }
    if (Stopping()) {
        return;
    }
    std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " " +
                        HttpResponse::ReasonPhrase(answer.status) + "\r\n";
    reply += "Content-Type: " + answer.contentType + "\r\n";
    reply += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    for (const auto& [name, value] : answer.headers) {
        reply += name + ": " + value + "\r\n";
    }
    reply += "Connection: close\r\n\r\n" + answer.body;
    SendAll(socket, reply);
}

}  // namespace platform::testing
