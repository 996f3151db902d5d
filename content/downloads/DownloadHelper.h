#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/catalogue/ApiVideo.h"
#include "content/downloads/DownloadManagerData.h"
#include "platform/core/PerDevice.h"
#include "platform/services/DownloadService.h"

namespace tessel {

// The bridge to the device's download helper: the user's downloads (video to download id), kept in
// the settings store, the helper's last progress report, and each video's status and progress read
// from it. Every static field is per device. In the editor every call does nothing: statuses read
// DoesNotExist and ids -1.
class DownloadHelper {
public:
    using DownloadStatus = platform::services::DownloadState;
    // The user's downloads in the order they were first started; videos compare as ApiVideo does.
    using DownloadList = std::vector<std::pair<ApiVideoPtr, int64_t>>;

    static constexpr const char* PLAYER_PREFS_KEY = "DownloadList";
    static constexpr const char* DOWNLOAD_HELPER = "com.vintaro.fetchdownloaderutils.DownloadHelper";
    // The base that relative video paths are resolved against; only the path of the result is used.
    static constexpr const char* PlaceholderUri = "http://placeholder.invalid/";

    // "file://" + the persistent data folder + "/", set when the helper object is made.
    static inline platform::PerDevice<std::string> BasePath;
    static inline platform::PerDevice<DownloadList> ActiveDownloadOperations;
    static inline platform::PerDevice<std::optional<QuickTypeSchedule::DownloadManagerData>>
        CurrentDownloadStatuses;

    // Makes the helper object once (never in the editor) and sets BasePath.
    static void StartIfNeeded();
    // Starts the download of a catalogue video into the persistent data folder and lists it.
    static void Download(ApiVideo& video);
    // Starts a download of `url` into BasePath + `destination`; the id, or -1 when none started.
    static int64_t Download(const std::string& url, const std::string& destination, const std::string& title);
    // Stops a running download or deletes a finished one.
    static void CancelDownload(int64_t downloadId);

    static void GetDownloads();
    static void SaveDownloads();
    static void UpdateAllDownloadStatuses();

    static DownloadStatus GetDownloadStatus(const ApiVideo& video);
    // Percent, or -1 without a report entry for the id.
    static int64_t GetDownloadProgress(int64_t downloadId);
    // The listed download id of a video.
    static std::optional<int64_t> ActiveDownloadId(const ApiVideo& video);

    static std::string DownloadPathForVideo(const ApiVideo& video);
    // The last segment of the URL's path, escaped as in the URL, without its query.
    static std::string GetFileNameFromUrl(const std::string& url);
    static bool DoesFileExist(const std::string& filename);

private:
    static bool InEditor();
    static bool HasHelper();
    static std::optional<ApiVideoPtr> HolderOfFile(const ApiVideo& video, const std::string& fileName);
    static void StoreId(const ApiVideo& video, int64_t id);
};

}  // namespace tessel
