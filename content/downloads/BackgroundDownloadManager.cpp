/*
 * Keeps a list of video downloads alive across runs of the application. Awake loads the list from
 * the settings store, Start ties its entries to the download service's operations and begins a
 * repeating progress update, and AddDownload, pausing, quitting and destruction write it back. One
 * instance at a time owns this work, marked by m_IsInstance and gInstance. StatusOf is the common
 * source of status for logging, display, queries and saving.
 */
#include "content/downloads/BackgroundDownloadManager.h"

#include <sstream>

#include "platform/core/World.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using BackgroundStatus = platform::services::BackgroundDownloadStatus;

const char* BackgroundStatusName(BackgroundStatus status) {
    switch (status) {
        case BackgroundStatus::Pending:
            return "Pending";
        case BackgroundStatus::Running:
            return "Running";
        case BackgroundStatus::Paused:
            return "Paused";
        case BackgroundStatus::Successful:
            return "Successful";
        case BackgroundStatus::Failed:
            return "Failed";
        case BackgroundStatus::DoesNotExist:
            return "DoesNotExist";
    }
    // ReadDownloads casts whatever integer was stored, so a status without an enumerator can get
    // here.
    return "DoesNotExist";
}

bool IsBlankOrNull(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return true;
    }
    // A non-blank character was found above, so this search succeeds too. For " NULL\n", first is
    // 1 and last is 4, and the four characters between them match "null" in any case.
    const size_t last = text.find_last_not_of(" \t\r\n");
    return platform::text::EqualsIgnoreCase(std::string_view(text).substr(first, last - first + 1), "null");
}

}  // namespace

// Blank or "null" text is a normal empty list and gives no warning; text that is not a JSON array
// gives one. A broken item is skipped on its own, so the others survive. Operations are not
// restored here: Start attaches them.
std::vector<BackgroundDownloadManager::Entry> BackgroundDownloadManager::ReadDownloads(
    const std::string& stored) {
    std::vector<Entry> entries;
    if (IsBlankOrNull(stored)) {
        return entries;
    }
    std::optional<platform::json::Json> json = platform::json::Parse(stored);
    if (!json || !json->is_array()) {
        platform::Log::Warning("The stored background downloads could not be read: starting with none");
        return entries;
    }
    for (const platform::json::Json& item : *json) {
        auto video = item.find("video");
        // The comparison with end() has to precede video->is_object(), since the end iterator must
        // not be dereferenced.
        if (!item.is_object() || video == item.end() || !video->is_object()) {
            continue;
        }
        Entry entry;
        entry.video = std::make_shared<ApiVideo>(ApiVideo::FromJson(*video));
        if (auto status = item.find("status"); status != item.end() && status->is_number_integer()) {
            entry.status = static_cast<Status>(status->get<int32_t>());
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void BackgroundDownloadManager::Awake() {
    // A second instance leaves before m_IsInstance is set, so the checks in its later callbacks
    // keep it from saving or releasing what the first one owns.
    if (*gInstance && gInstance->Get() != this) {
        platform::Destroy(this);
        return;
    }
    gInstance = platform::Ref<BackgroundDownloadManager>(this);
    m_IsInstance = true;
    *ActiveDownloadOperations = ReadDownloads(platform::SettingsStore::Current().GetString(kSettingsKey));
}

void BackgroundDownloadManager::Start() {
    if (!m_IsInstance) {
        return;
    }
    std::string text = "DownloadsAtStartup\n";
    for (Entry& entry : *ActiveDownloadOperations) {
        // Entries go to the service whatever status they were saved with. Once an operation is
        // attached, StatusOf answers from it and the stored status no longer counts.
        entry.operation =
            platform::services::BackgroundDownloads::Current().StartOrContinue(entry.video->VideoPath());
        text += entry.video->Name() + ": " + BackgroundStatusName(StatusOf(entry)) + "\n";
    }
    platform::Log::Info(text);
    // The repeating call holds a Ref and tests it at each run, so a run after the manager is gone
    // does nothing; a captured this would dangle.
    platform::Ref<BackgroundDownloadManager> self(this);
    InvokeRepeating(kUpdateInvoke, 0.0f, 1.0f, [self] {
        if (self) {
            self->UpdateProgress();
        }
    });
}

// The live operation wins; the stored status is only the fallback for an entry without one.
BackgroundDownloadManager::Status BackgroundDownloadManager::StatusOf(const Entry& entry) {
    return entry.operation ? entry.operation->Status() : entry.status;
}

void BackgroundDownloadManager::UpdateProgress() {
    std::string text = "Current Downloads\n";
    for (const Entry& entry : *ActiveDownloadOperations) {
        if (StatusOf(entry) != Status::Running) {
            continue;
        }
        const float progress = entry.operation->Progress();
        std::ostringstream line;
        line << entry.video->Name() << ": " << progress << "\n";
        text += line.str();
        // There is one bar for the whole list, so with several running downloads the last in list
        // order sets the target. With none running the bar keeps its previous target, while the
        // text shrinks to its heading.
        if (m_ProgressBar) {
            m_ProgressBar->SetTargetValue(progress);
        }
    }
    if (m_DownloadText) {
        m_DownloadText->SetText(text);
    }
}

// Videos are matched by value, not by pointer. Adding one that is already listed swaps in the new
// operation and keeps its place, so the list gains no duplicate. Both paths save at once, without
// waiting for a pause or quit.
void BackgroundDownloadManager::AddDownload(
    const ApiVideoPtr& video, std::shared_ptr<platform::services::BackgroundDownload> operation) {
    for (Entry& entry : *ActiveDownloadOperations) {
        if (*entry.video == *video) {
            entry.operation = std::move(operation);
            SaveDownloads();
            return;
        }
    }
    // Pending matters only when operation is null; otherwise StatusOf reports the operation's own
    // status.
    ActiveDownloadOperations->push_back(Entry{video, Status::Pending, std::move(operation)});
    SaveDownloads();
}

BackgroundDownloadManager::Status BackgroundDownloadManager::GetVideoStatus(const ApiVideo& video) const {
    for (const Entry& entry : *ActiveDownloadOperations) {
        if (*entry.video == video) {
            return StatusOf(entry);
        }
    }
    // The service can report this same status for a listed video, so the answer alone doesn't
    // prove that the video is not in the list.
    return Status::DoesNotExist;
}

void BackgroundDownloadManager::SaveDownloads() const {
    platform::json::OrderedJson list = platform::json::OrderedJson::array();
    for (const Entry& entry : *ActiveDownloadOperations) {
        // The nested braces build an object with the two keys ReadDownloads looks for. The status
        // is stored as its number, so renumbering the enum would change the meaning of lists
        // already saved.
        list.push_back({{"video", entry.video->ToJson()}, {"status", static_cast<int32_t>(StatusOf(entry))}});
    }
    platform::SettingsStore& store = platform::SettingsStore::Current();
    store.SetString(kSettingsKey, list.dump());
    store.Save();
}

void BackgroundDownloadManager::OnApplicationPause(bool paused) {
    if (paused && m_IsInstance) {
        SaveDownloads();
    }
}

void BackgroundDownloadManager::OnApplicationQuit() {
    if (m_IsInstance) {
        SaveDownloads();
    }
}

// Saves before giving up the instance. Clearing gInstance lets a later manager pass the test in
// Awake and load the list again.
void BackgroundDownloadManager::OnDestroy() {
    if (!m_IsInstance) {
        return;
    }
    SaveDownloads();
    if (gInstance->Get() == this) {
        gInstance = platform::Ref<BackgroundDownloadManager>();
    }
}

}  // namespace tessel
