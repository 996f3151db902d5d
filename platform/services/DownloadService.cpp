/*
 * Downloads files into the data folder and tracks each by a numeric id. StartDownload resolves the
 * destination, enters a record in the map and sends the request; Finish settles the record's state
 * when the response comes, and the query methods read it from there. A failed download keeps its
 * record but loses its files, while a cancelled one loses both, after which its id reads as
 * DoesNotExist. The completion callback looks its record up by id, so it copes with one cancelled
 * meanwhile.
 */
#include "platform/services/DownloadService.h"

#include <strings.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/Device.h"
#include "platform/core/PerDevice.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/storage/FileRoots.h"
#include "platform/text/UrlEncoding.h"

namespace platform::services {

namespace fs = std::filesystem;

// The folder is stored in canonical form because Resolve compares it with canonical targets; a
// symbolic link resolved in only one of them would break the match.
DownloadService::DownloadService(HttpClient& client, fs::path dataFolder)
    : m_Client(client), m_DataFolder(fs::weakly_canonical(std::move(dataFolder))) {}

// The callbacks hold a plain this, so requests are stopped before the members they use are
// destroyed.
DownloadService::~DownloadService() {
    for (auto& [id, download] : m_Downloads) {
        if (download.operation) {
            download.operation->Abort();
        }
    }
}

DownloadService& DownloadService::Of(Device& device) {
    static PerDeviceObject<DownloadService> services;
    return services.In(device.Statics(), [&device] {
        return std::make_shared<DownloadService>(HttpClient::Of(device),
                                                 platform::FileRoots::Of(device).PersistentDataPath());
    });
}

DownloadService& DownloadService::Current() {
    return Of(*Device::Current());
}

std::optional<fs::path> DownloadService::Resolve(const std::string& destination) const {
    std::string path = destination;
    if (strncasecmp(path.c_str(), "file://", 7) == 0) {
        path = text::UrlEncoding::PercentDecode(path.substr(7));
    }
    fs::path target = fs::weakly_canonical(fs::path(path));
    // Compares whole path elements, not characters. With the folder /data/app, the target
    // /data/app/v/a.mp4 first differs at "v", past the folder, and is accepted;
    // /data/application/a.mp4 differs at "application" and is refused.
    auto [folderEnd, targetIt] =
        std::mismatch(m_DataFolder.begin(), m_DataFolder.end(), target.begin(), target.end());
    if (folderEnd != m_DataFolder.end() || targetIt == target.end()) {
        return std::nullopt;  // outside the data folder, or the folder itself
    }
    return target;
}

int64_t DownloadService::StartDownload(const std::string& url, const std::string& destination,
                                       const std::string& title) {
    auto file = Resolve(destination);
    if (!file) {
        Log::Warning("Download refused: " + destination + " is not inside the data folder");
        return -1;
    }
    const int64_t id = m_NextId++;
    // The record is entered before Send so that Finish can find it however early it runs. The
    // reference stays valid, as a std::map does not move its elements.
    Download& download = m_Downloads[id];
    download.id = id;
    download.title = title;
    download.file = *file;
    download.state = DownloadState::Running;

    HttpRequest request = HttpRequest::Get(url);
    request.downloadPath = file->string();
    request.acceptCompressed = false;  // sizes and progress count the file's own bytes
    request.totalTimeoutSeconds = 0;   // a large video may take long; the stall time-out still holds
    download.operation = m_Client.Send(
        request, {.onComplete = [this, id](const HttpResponse& response) { Finish(id, response); }});
    return id;
}

void DownloadService::Finish(int64_t id, const HttpResponse& response) {
    auto it = m_Downloads.find(id);
    if (it == m_Downloads.end()) {
        return;
    }
    // A success status alone is not enough: a response that names no downloaded file counts as
    // failed.
    if (response.IsSuccessStatus() && !response.downloadedFile.empty()) {
        it->second.state = DownloadState::Successful;
        return;
    }
    Log::Warning("Download of " + it->second.title + " failed: " + response.ErrorText());
    it->second.state = DownloadState::Failed;
    DeleteFiles(it->second.file);
}

void DownloadService::DeleteFiles(const fs::path& file) {
    std::error_code ignored;
    fs::remove(file, ignored);
    fs::remove(file.string() + ".part", ignored);
}

void DownloadService::CancelDownload(int64_t id) {
    auto it = m_Downloads.find(id);
    if (it == m_Downloads.end()) {
        return;
    }
    // Stopped before the files are deleted, so that the transfer does not write them anew. Finish
    // erases no records, so the iterator stays valid even if the abort leads to it.
    if (it->second.operation) {
        it->second.operation->Abort();
    }
    DeleteFiles(it->second.file);
    m_Downloads.erase(it);
}

DownloadState DownloadService::StateOf(int64_t id) const {
    auto it = m_Downloads.find(id);
    return it == m_Downloads.end() ? DownloadState::DoesNotExist : it->second.state;
}

int32_t DownloadService::ProgressOf(int64_t id) const {
    auto it = m_Downloads.find(id);
    if (it == m_Downloads.end()) {
        return 0;
    }
    if (it->second.state == DownloadState::Successful) {
        return 100;
    }
    const auto& operation = it->second.operation;
    // An unknown size reads as 0 percent. Otherwise the share is rounded down: 3 of 8 bytes give
    // 300 / 8 = 37.
    int64_t expected = operation ? operation->BytesExpected() : -1;
    if (expected <= 0) {
        return 0;
    }
    // Never 100 before the file is complete and in place.
    return static_cast<int32_t>(std::min<int64_t>(99, operation->BytesReceived() * 100 / expected));
}

// Unknown ids are left out of both the list and the average: progress 100 and 37 plus one unknown
// id give 137 / 2 = 68. An id passed twice is listed and counted twice.
std::string DownloadService::GetSerializedDownloadProgress(const std::vector<int64_t>& ids) const {
    nlohmann::json operations = nlohmann::json::array();
    int64_t progressSum = 0;
    for (int64_t id : ids) {
        auto it = m_Downloads.find(id);
        if (it == m_Downloads.end()) {
            continue;
        }
        const int32_t progress = ProgressOf(id);
        progressSum += progress;
        operations.push_back({{"id", id},
                              {"status", static_cast<int32_t>(it->second.state)},
                              {"title", it->second.title},
                              {"progress", progress}});
    }
    // With no known id the result is an empty string, not an empty report, which also keeps the
    // average below from dividing by zero.
    if (operations.empty()) {
        return "";
    }
    nlohmann::json report = {{"numDownloads", operations.size()},
                             {"totalProgress", progressSum / static_cast<int64_t>(operations.size())},
                             {"downloadOperations", operations}};
    return json::Dump(report);
}

}  // namespace platform::services
