#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/http/HttpClient.h"

namespace platform::services {

// Status flags of a background download.
enum class BackgroundDownloadStatus : int32_t {
    Pending = 1,
    Running = 2,
    Paused = 4,
    Successful = 8,
    Failed = 16,
    DoesNotExist = 32,
};

// One download of the background service.
class BackgroundDownload {
public:
    const std::string& Url() const { return m_Url; }
    const std::filesystem::path& File() const { return m_File; }
    BackgroundDownloadStatus Status() const { return m_Status; }
    // 0..1
    float Progress() const;
    // Successful or failed.
    bool IsDone() const {
        return m_Status == BackgroundDownloadStatus::Successful ||
               m_Status == BackgroundDownloadStatus::Failed;
    }

private:
    friend class BackgroundDownloads;
    std::string m_Url;
    std::filesystem::path m_File;
    BackgroundDownloadStatus m_Status = BackgroundDownloadStatus::Pending;
    HttpOperationPtr m_Operation;
};

// Downloads that outlive one run of the app: each URL goes to a file of its own in a folder of the
// persistent data, and a partial file left by an earlier run is continued with a range request.
class BackgroundDownloads {
public:
    BackgroundDownloads(HttpClient& client, std::filesystem::path folder);
    ~BackgroundDownloads();

    // The running or finished download of this URL, or a new (or continued) one.
    std::shared_ptr<BackgroundDownload> StartOrContinue(const std::string& url);
    // Stops it and deletes its files.
    void Cancel(const std::shared_ptr<BackgroundDownload>& download);

    // The service of a device, keeping its files under its persistent data folder (made on first use).
    static BackgroundDownloads& Of(Device& device);
    static BackgroundDownloads& Current();

private:
    std::filesystem::path FileFor(const std::string& url) const;

    HttpClient& m_Client;
    std::filesystem::path m_Folder;
    std::map<std::string, std::shared_ptr<BackgroundDownload>> m_Downloads;
};

}  // namespace platform::services
