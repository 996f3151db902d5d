#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace platform::testing {
class LoopbackServer;
}

namespace tessel::runner {

// The sample device's media and thumbnails served on 127.0.0.1, so that local-files media paths are
// web addresses the download helper can fetch. Each file trickles out over a few seconds, as a real
// connection would, so a download is seen running before it completes.
class MediaServer {
public:
    static constexpr double kTrickleSeconds = 4.0;

    explicit MediaServer(std::filesystem::path contentFolder);
    ~MediaServer();

    // Points the local files' media at this server.
    void Configure(std::map<std::string, std::string>& overrides) const;

private:
    std::unique_ptr<platform::testing::LoopbackServer> m_Server;
};

}  // namespace tessel::runner
