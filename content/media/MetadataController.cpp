/*
 * Logs media metadata that is read either from a local file in one synchronous call or from the
 * first bytes of a URL through an HTTP request that finishes later. Both ways end in
 * LogDirectories. m_Request holds the latest web request, so that a new read, or the destruction
 * of the object, aborts the previous one.
 */
#include "content/media/MetadataController.h"

#include <algorithm>

#include "platform/core/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/storage/FileRoots.h"

namespace tessel {

void MetadataController::LogDirectories(const Directories& directories) {
    for (const platform::media::MetadataDirectory& directory : directories) {
        for (const platform::media::MetadataTag& tag : directory.tags) {
            platform::Log::Info("[" + directory.name + "] " + tag.name + " = " + tag.description);
        }
        for (const std::string& error : directory.errors) {
            platform::Log::Info("ERROR: " + error);
        }
    }
}

void MetadataController::ReadMetaData() {
    const std::optional<std::filesystem::path> path =
        platform::FileRoots::Current().MapDevicePath(m_FilePath);
    if (!path) {
        platform::Log::Warning("Metadata can be read only from the device's shared storage, not from " +
                               m_FilePath);
        return;
    }
    LogDirectories(platform::media::MediaMetadata::ReadFile(path->string()));
}

// The raw this in the callback is reached only after ReadFromHttp's handler has found self still
// alive.
void MetadataController::ReadFromHttpAsync() {
    ReadFromHttp(
        m_FilePath, [this](const Directories& directories) { OnDataReceived(directories); }, m_Length);
}

void MetadataController::OnDataReceived(const Directories& directories) {
    LogDirectories(directories);
}

void MetadataController::ReadFromHttp(const std::string& url,
                                      std::function<void(const Directories&)> callback, int32_t length) {
    if (GetDevice()->Application().isEditor) {
        platform::Log::Info("Reading metadata for video at url " + url);
    }
    // HTTP ranges include both ends, so a length of 4096 asks for bytes 0 to 4096, which is 4097
    // bytes; a negative length is raised to 0 and asks for one byte.
    const int64_t last = std::max<int64_t>(0, length);
    platform::HttpRequest request = platform::HttpRequest::Get(url);
    request.range = platform::HttpRange{0, last};
    request.acceptCompressed = true;
    // A server that ignores the range would send the whole video: only the bytes asked for are kept.
    request.keepFirstBytes = last + 1;
    // Lets the handler notice that the controller is gone by the time the answer arrives.
    platform::Ref<MetadataController> self(this);
    if (m_Request) {
        m_Request->Abort();
    }
    m_Request = platform::HttpClient::Current().Send(
        std::move(request),
        {.onComplete = [self, url, callback = std::move(callback)](const platform::HttpResponse& response) {
            if (!self) {
                return;
            }
            if (!response.IsSuccessStatus()) {
                platform::Log::Error("Reading metadata of " + url + " failed: " + response.ErrorText());
                return;
            }
            platform::Log::Info("Read " + std::to_string(response.body.size()) + " bytes of " + url);
            const Directories directories = platform::media::MediaMetadata::ReadBytes(response.body);
            // An empty result counts as a failed read, so the callback can rely on getting at
            // least one directory.
            if (directories.empty()) {
                platform::Log::Error("No metadata could be read from the first bytes of " + url);
                return;
            }
            // Calling an empty std::function throws, so a caller that passes none gets the log
            // lines only.
            if (callback) {
                callback(directories);
            }
        }});
}

void MetadataController::OnDestroy() {
    if (m_Request) {
        m_Request->Abort();
    }
}

}  // namespace tessel
