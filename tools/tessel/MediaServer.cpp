/*
 * Answers GET requests for single files out of two folders, media and thumbs, below one content
 * folder. The constructor makes the server and registers one route per folder, and both routes go
 * through ServeFileOf, which reads the whole file from disk at each request. Configure then passes
 * the server's root address on to a settings map.
 */
#include "tools/tessel/MediaServer.h"

#include <fstream>
#include <iterator>

#include "platform/testing/LoopbackServer.h"

namespace tessel::runner {
namespace {

// Serves one file of a folder by its name; a name that climbs out of the folder, or no file, is 404.
platform::testing::CannedAnswer ServeFileOf(const std::filesystem::path& folder, const std::string& name,
                                            const std::string& contentType) {
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        return platform::testing::CannedAnswer{.status = 404, .body = "not found"};
    }
    std::ifstream file(folder / name, std::ios::binary);
    if (!file) {
        return platform::testing::CannedAnswer{.status = 404, .body = "not found"};
    }
    std::string body((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return platform::testing::CannedAnswer{
        .body = std::move(body), .contentType = contentType, .trickleSeconds = MediaServer::kTrickleSeconds};
}

}  // namespace

MediaServer::MediaServer(std::filesystem::path contentFolder)
    : m_Server(std::make_unique<platform::testing::LoopbackServer>()) {
    const std::filesystem::path media = contentFolder / "media";
    const std::filesystem::path thumbs = contentFolder / "thumbs";
    // The handler holds its own copy of the path, because the local variable ends with the
    // constructor while the route stays.
    m_Server->RoutePattern("GET", "/media/{}", [media](const platform::testing::RecordedRequest& request) {
        return ServeFileOf(media, request.pathParams[0], "video/mp4");
    });
    m_Server->RoutePattern("GET", "/thumbs/{}", [thumbs](const platform::testing::RecordedRequest& request) {
        platform::testing::CannedAnswer answer = ServeFileOf(thumbs, request.pathParams[0], "image/png");
        // ServeFileOf has set the 4 second trickle; thumbnails drop it.
        answer.trickleSeconds = 0.0;
        return answer;
    });
}

MediaServer::~MediaServer() {
    m_Server->Stop();
}

void MediaServer::Configure(std::map<std::string, std::string>& overrides) const {
    // try_emplace keeps a value that is already in the map, so an address set earlier wins over
    // this server's.
    overrides.try_emplace("catalogue.localMediaBase", m_Server->Url("/"));
}

}  // namespace tessel::runner
