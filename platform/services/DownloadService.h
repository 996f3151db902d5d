#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"

namespace platform::services {

// Status numbers of the device's download helper.
enum class DownloadState : int32_t {
    Pending = 0,
    Running = 1,
    Paused = 2,
    Successful = 3,
    Failed = 4,
    DoesNotExist = 5,
};

// The device-side download helper: real HTTP downloads into files under the persistent data folder,
// started, cancelled and reported by id. Progress reports are JSON with the keys "numDownloads",
// "totalProgress" and "downloadOperations" (each with "id", "status", "title", "progress" in percent).
class DownloadService {
public:
    DownloadService(HttpClient& client, std::filesystem::path dataFolder);
    ~DownloadService();

    // destination: a "file://" URL (or plain path) of the target file, which must lie inside the
    // persistent data folder. Returns the download id, or -1 when the destination is refused.
    int64_t StartDownload(const std::string& url, const std::string& destination, const std::string& title);
    // Stops a running download and deletes what it wrote; for a finished one, deletes its file. The id
    // is forgotten either way.
    void CancelDownload(int64_t id);
    std::string GetSerializedDownloadProgress(const std::vector<int64_t>& ids) const;

    DownloadState StateOf(int64_t id) const;
    int32_t ProgressOf(int64_t id) const;

    // The service of a device, downloading into its persistent data folder (made on first use).
    static DownloadService& Of(Device& device);
    static DownloadService& Current();

private:
    struct Download {
        int64_t id = 0;
        std::string title;
        std::filesystem::path file;
        HttpOperationPtr operation;
        DownloadState state = DownloadState::Pending;
    };

    std::optional<std::filesystem::path> Resolve(const std::string& destination) const;
    void Finish(int64_t id, const HttpResponse& response);
    static void DeleteFiles(const std::filesystem::path& file);

    HttpClient& m_Client;
    std::filesystem::path m_DataFolder;
    std::map<int64_t, Download> m_Downloads;
    int64_t m_NextId = 1;
};

}  // namespace platform::services
