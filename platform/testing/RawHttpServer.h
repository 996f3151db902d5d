#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/LoopbackServer.h"

namespace platform::testing {

// A bare HTTP/1.1 server on 127.0.0.1 for the cases a full server hides: it reads a body on every
// method (a GET with a body), and its dropConnection closes the socket before sending a single byte.
// One connection per request ("Connection: close"); routes match method and exact path.
class RawHttpServer {
public:
    RawHttpServer();
    ~RawHttpServer();
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    int Port() const { return m_Port; }
    std::string Url(const std::string& path) const;

    void Route(const std::string& method, const std::string& path, CannedAnswer answer);
    std::vector<RecordedRequest> Requests() const;

private:
    void AcceptLoop();
    void Serve(int socket);
    bool Stopping() const { return m_Stopping.load(); }

    int m_Listener = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stopping{false};
    std::thread m_Acceptor;
    mutable std::mutex m_Mutex;
    std::vector<std::thread> m_Connections;
    std::map<std::pair<std::string, std::string>, CannedAnswer> m_Routes;
    std::vector<RecordedRequest> m_Requests;
};

}  // namespace platform::testing
