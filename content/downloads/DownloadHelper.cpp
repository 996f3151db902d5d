/*
 * Keeps the list of videos with their download ids, passes starts and cancels to the platform's
 * download service, and answers status and progress questions from the last report. A catalogue
 * download derives its file name, checks for a clash, asks the service to start, and then lists
 * and saves the id. UpdateAllDownloadStatuses fetches a report for the listed ids, and the getters
 * read that report without asking the service, so they are as fresh as the last poll. GetDownloads
 * replaces the list in memory, so it belongs before the first download of a run.
 */
#include "content/downloads/DownloadHelper.h"

#include <curl/curl.h>

#include <filesystem>
#include <memory>

#include "platform/core/Device.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/storage/FileRoots.h"
#include "platform/storage/SettingsStore.h"

namespace tessel {
namespace {

// Whether the helper object was made on this device.
platform::PerDevice<bool> gHelperMade{false};
// The stored list could not be read: it is kept as it is until the list changes.
platform::PerDevice<bool> gStoredListUnreadable{false};

// Releases the handle whichever way EscapedPathOf returns. curl_url gives null when memory runs
// out, which the caller checks, and curl_url_cleanup accepts null.
struct CurlUrlHandle {
    CURLU* handle = curl_url();
    ~CurlUrlHandle() { curl_url_cleanup(handle); }
};

// The path of a URL, escaped as in the URL; a text that is no absolute URL is resolved against the
// placeholder base.
std::string EscapedPathOf(const std::string& url) {
    CurlUrlHandle parsed;
    // The second set resolves against the base from the first: "videos/my video.mp4" becomes the
    // path "/videos/my%20video.mp4". CURLU_URLENCODE escapes the space instead of rejecting the
    // text, and CURLU_NON_SUPPORT_SCHEME admits schemes that curl itself cannot transfer.
    if (!parsed.handle ||
        curl_url_set(parsed.handle, CURLUPART_URL, DownloadHelper::PlaceholderUri, 0) != CURLUE_OK ||
        curl_url_set(parsed.handle, CURLUPART_URL, url.c_str(), CURLU_URLENCODE | CURLU_NON_SUPPORT_SCHEME) !=
            CURLUE_OK) {
        return "";
    }
    char* path = nullptr;
    if (curl_url_get(parsed.handle, CURLUPART_PATH, &path, 0) != CURLUE_OK || !path) {
        return "";
    }
    std::string result(path);
    curl_free(path);
    return result;
}

// Gives the name as it is on disk, or an empty string when unescaping fails or the result holds a
// slash. "a%2Fb.mp4" would become "a/b.mp4", a path into a subfolder and no longer a plain file
// name.
std::string UnescapedName(const std::string& escaped) {
    int length = 0;
    char* text = curl_easy_unescape(nullptr, escaped.c_str(), static_cast<int>(escaped.size()), &length);
    if (!text) {
        return "";
    }
    std::string name(text, static_cast<size_t>(length));
    curl_free(text);
    return name.find('/') == std::string::npos ? name : "";
}

// States in which the file is being written, waits to be, or is complete. In other states, such as
// DoesNotExist, the name is free for another video.
bool HoldsItsFile(DownloadHelper::DownloadStatus state) {
    using Status = DownloadHelper::DownloadStatus;
    return state == Status::Pending || state == Status::Running || state == Status::Paused ||
           state == Status::Successful;
}

// Reads the whole list or nothing: one entry without a video object or an integer id makes the
// result nullopt, so the caller sees a failed read and not a shortened list that a later save
// would write back. An empty array is a valid, empty list.
std::optional<DownloadHelper::DownloadList> ParseDownloadList(const std::string& text) {
    std::optional<platform::json::Json> json = platform::json::Parse(text);
    if (!json || !json->is_array()) {
        return std::nullopt;
    }
    DownloadHelper::DownloadList list;
    for (const platform::json::Json& entry : *json) {
        auto video = entry.find("video");
        auto id = entry.find("id");
        if (!entry.is_object() || video == entry.end() || !video->is_object() || id == entry.end() ||
            !id->is_number_integer()) {
            return std::nullopt;
        }
        list.emplace_back(std::make_shared<ApiVideo>(ApiVideo::FromJson(*video)), id->get<int64_t>());
    }
    return list;
}

}  // namespace

bool DownloadHelper::InEditor() {
    return platform::Device::Current()->Application().isEditor;
}

bool DownloadHelper::HasHelper() {
    return *gHelperMade;
}

// Does its work once per device. In the editor it returns before the mark is set, so HasHelper
// stays false there.
void DownloadHelper::StartIfNeeded() {
    if (InEditor() || *gHelperMade) {
        return;
    }
    platform::services::DownloadService::Current();
    *gHelperMade = true;
    *BasePath = "file://" + platform::FileRoots::Current().PersistentDataPath().string() + "/";
}

std::string DownloadHelper::GetFileNameFromUrl(const std::string& url) {
    const std::string path = EscapedPathOf(url);
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// BasePath is empty until StartIfNeeded has run, and the result is then the bare file name.
// Download therefore calls StartIfNeeded first.
std::string DownloadHelper::DownloadPathForVideo(const ApiVideo& video) {
    return *BasePath + GetFileNameFromUrl(video.VideoPath());
}

// The helper writes the file under its unescaped name ("my%20video.mp4" is "my video.mp4").
bool DownloadHelper::DoesFileExist(const std::string& filename) {
    const std::string name = UnescapedName(GetFileNameFromUrl(filename));
    if (name.empty()) {
        return false;
    }
    // With the error_code overload a file system failure reads as "no such file" instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(platform::FileRoots::Current().PersistentDataPath() / name,
                                            error);
}

// Two videos whose addresses end in the same file name would write into one file, and a cancel of
// either would delete both.
std::optional<ApiVideoPtr> DownloadHelper::HolderOfFile(const ApiVideo& video, const std::string& fileName) {
    for (const auto& [listed, id] : *ActiveDownloadOperations) {
        // The video's own entry is passed over, so a video can be downloaded again under its own
        // file name.
        if (*listed == video || GetFileNameFromUrl(listed->VideoPath()) != fileName) {
            continue;
        }
        // Asks the service directly, because the last report may be old or absent when nothing on
        // screen has been polling.
        if (HoldsItsFile(platform::services::DownloadService::Current().StateOf(id))) {
            return listed;
        }
    }
    return std::nullopt;
}

void DownloadHelper::Download(ApiVideo& video) {
    if (InEditor()) {
        return;
    }
    StartIfNeeded();
    if (!HasHelper()) {
        return;
    }
    const std::string fileName = GetFileNameFromUrl(video.VideoPath());
    if (fileName.empty()) {
        platform::Log::Warning("Download of " + video.Name() + " refused: its address names no file");
        return;
    }
    if (std::optional<ApiVideoPtr> holder = HolderOfFile(video, fileName)) {
        platform::Log::Warning("Download of " + video.Name() + " refused: its file " + fileName +
                               " is the download of " + (*holder)->Name());
        return;
    }
    // The service takes LocalPath as the destination, so it must be set before the start. It stays
    // set on the video even when the service refuses.
    video.SetLocalPath(DownloadPathForVideo(video));
    const int64_t id = platform::services::DownloadService::Current().StartDownload(
        video.VideoPath(), video.LocalPath(), video.Name());
    // A refused start returns before the list is touched, so an earlier id of the same video
    // remains listed.
    if (id < 0) {
        platform::Log::Warning("Download of " + video.Name() + " refused by the download helper");
        return;
    }
    StoreId(video, id);
    SaveDownloads();
}

// Keeps one entry per video. Downloading a listed video again replaces its id in place, while a
// new one is appended as a copy, taken after LocalPath was set; later changes to the caller's
// object do not reach that copy.
void DownloadHelper::StoreId(const ApiVideo& video, int64_t id) {
    for (auto& [listed, listedId] : *ActiveDownloadOperations) {
        if (*listed == video) {
            listedId = id;
            return;
        }
    }
    ActiveDownloadOperations->emplace_back(std::make_shared<ApiVideo>(video), id);
}

// Does not list the download: its id is neither saved nor polled by UpdateAllDownloadStatuses, and
// no check for a file name clash is made. The caller has to keep the id.
int64_t DownloadHelper::Download(const std::string& url, const std::string& destination,
                                 const std::string& title) {
    if (InEditor()) {
        return -1;
    }
    StartIfNeeded();
    if (!HasHelper()) {
        return -1;
    }
    return platform::services::DownloadService::Current().StartDownload(url, *BasePath + destination, title);
}

// Leaves the list alone, so the video keeps its entry and id after a cancel. It does not make the
// helper either: before StartIfNeeded has run, a cancel does nothing.
void DownloadHelper::CancelDownload(int64_t downloadId) {
    if (InEditor() || !HasHelper()) {
        return;
    }
    platform::services::DownloadService::Current().CancelDownload(downloadId);
}

// A stored list that cannot be read is logged and read as empty; it stays stored until the list
// changes, so one bad read does not lose the user's list.
void DownloadHelper::GetDownloads() {
    platform::SettingsStore& store = platform::SettingsStore::Current();
    const std::string stored = store.GetString(PLAYER_PREFS_KEY);
    ActiveDownloadOperations->clear();
    *gStoredListUnreadable = false;
    // Blank text counts as an empty list and not as a failed read, so the unreadable mark stays
    // off and the next save may write.
    if (stored.find_first_not_of(" \t\r\n") == std::string::npos) {
        return;
    }
    if (std::optional<DownloadList> list = ParseDownloadList(stored)) {
        *ActiveDownloadOperations = std::move(*list);
        return;
    }
    *gStoredListUnreadable = true;
    platform::Log::Warning("The stored download list could not be read: starting with none");
}

void DownloadHelper::SaveDownloads() {
    // After a failed read the list is empty and the mark is set, so a save at shutdown changes
    // nothing. Once a download has been listed, the save goes ahead, clears the mark and replaces
    // the unreadable text.
    if (*gStoredListUnreadable && ActiveDownloadOperations->empty()) {
        return;
    }
    *gStoredListUnreadable = false;
    platform::json::OrderedJson list = platform::json::OrderedJson::array();
    for (const auto& [video, id] : *ActiveDownloadOperations) {
        // ParseDownloadList requires these two keys, so a renamed key has to change there too, and
        // lists already stored would no longer be read.
        list.push_back({{"video", video->ToJson()}, {"id", id}});
    }
    platform::SettingsStore& store = platform::SettingsStore::Current();
    store.SetString(PLAYER_PREFS_KEY, list.dump());
    store.Save();
}

void DownloadHelper::UpdateAllDownloadStatuses() {
    if (ActiveDownloadOperations->empty()) {
        return;
    }
    StartIfNeeded();
    if (!HasHelper()) {
        return;
    }
    std::vector<int64_t> ids;
    ids.reserve(ActiveDownloadOperations->size());
    for (const auto& entry : *ActiveDownloadOperations) {
        ids.push_back(entry.second);
    }
    const std::string answer =
        platform::services::DownloadService::Current().GetSerializedDownloadProgress(ids);
    // An empty answer keeps the previous report, and so does one that cannot be parsed, so the
    // getters go on answering with the last good figures.
    if (answer.empty()) {
        return;
    }
    std::string error;
    if (std::optional<QuickTypeSchedule::DownloadManagerData> report =
            QuickTypeSchedule::DownloadManagerData::FromJson(answer, &error)) {
        *CurrentDownloadStatuses = std::move(*report);
    } else {
        platform::Log::Error("The download progress could not be read: " + error);
    }
}

// Looks in the list and not in the report, so the id is available as soon as Download has stored
// it, before the first poll.
std::optional<int64_t> DownloadHelper::ActiveDownloadId(const ApiVideo& video) {
    for (const auto& [listed, id] : *ActiveDownloadOperations) {
        if (*listed == video) {
            return id;
        }
    }
    return std::nullopt;
}

// The report's entry for the video's stored download id.
DownloadHelper::DownloadStatus DownloadHelper::GetDownloadStatus(const ApiVideo& video) {
    const auto& report = *CurrentDownloadStatuses;
    if (InEditor() || !report || report->DownloadOperations.empty()) {
        return DownloadStatus::DoesNotExist;
    }
    std::optional<int64_t> id = ActiveDownloadId(video);
    if (!id) {
        return DownloadStatus::DoesNotExist;
    }
    for (const QuickTypeSchedule::DownloadOperation& operation : report->DownloadOperations) {
        if (operation.Id == *id) {
            // DoesNotExist serves as the upper bound of the known states. A missing, negative or
            // larger number reads as DoesNotExist, and so would a new state numbered above it.
            const bool known = operation.Status && *operation.Status >= 0 &&
                               *operation.Status <= static_cast<int64_t>(DownloadStatus::DoesNotExist);
            return known ? static_cast<DownloadStatus>(*operation.Status) : DownloadStatus::DoesNotExist;
        }
    }
    // Also reached for a download started since the last poll: its new id is not in the report
    // until the next one.
    return DownloadStatus::DoesNotExist;
}

// Takes the id directly and does not consult the list. An entry that carries no progress gives -1
// as well, so callers cannot tell it from a missing entry.
int64_t DownloadHelper::GetDownloadProgress(int64_t downloadId) {
    const auto& report = *CurrentDownloadStatuses;
    if (InEditor() || !report) {
        return -1;
    }
    for (const QuickTypeSchedule::DownloadOperation& operation : report->DownloadOperations) {
        if (operation.Id == downloadId) {
            return operation.Progress.value_or(-1);
        }
    }
    return -1;
}

}  // namespace tessel
