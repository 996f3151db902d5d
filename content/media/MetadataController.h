#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/SceneSingleton.h"
#include "platform/http/HttpOperation.h"
#include "platform/media/MediaMetadata.h"

namespace tessel {

// A developer's tool that writes the metadata of a media file to the log: a file on the device, or
// the first bytes of a video on a web server. A web read that fails (no answer, an error status,
// nothing readable in the bytes) logs why and never calls its callback; nothing is retried.
class MetadataController : public SceneSingleton<MetadataController> {
public:
    using Directories = std::vector<platform::media::MetadataDirectory>;

    // A device path ("/storage/emulated/0/...") or a URL.
    std::string m_FilePath;
    std::string m_AtomName;
    // How many bytes to fetch from a URL: the range asks for bytes 0 to m_Length.
    int32_t m_Length = 4096;

    void ReadMetaData();
    void ReadFromHttpAsync();
    // Reads the start of the file at `url` without blocking; the callback runs on the main thread.
    void ReadFromHttp(const std::string& url, std::function<void(const Directories&)> callback,
                      int32_t length);
    void OnDataReceived(const Directories& directories);

    static void LogDirectories(const Directories& directories);

protected:
    void OnDestroy() override;

private:
    platform::HttpOperationPtr m_Request;
};

}  // namespace tessel
