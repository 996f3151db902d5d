#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/SceneSingleton.h"
#include "content/catalogue/ApiVideo.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/services/BackgroundDownloads.h"

namespace platform::ui {
class ProgressBar;
class Text;
}  // namespace platform::ui

namespace tessel {

// Downloads of the background download service that outlive a run of the app: restored and
// continued at start, their progress written every second, and the list kept in the settings store.
class BackgroundDownloadManager : public SceneSingleton<BackgroundDownloadManager> {
public:
    using Status = platform::services::BackgroundDownloadStatus;
    struct Entry {
        ApiVideoPtr video;
        // The last known status, kept for a download not yet restored.
        Status status = Status::DoesNotExist;
        std::shared_ptr<platform::services::BackgroundDownload> operation;
    };

    static constexpr const char* kSettingsKey = "DownloadOperations";
    static constexpr const char* kUpdateInvoke = "UpdateProgress";

    static inline platform::PerDevice<std::vector<Entry>> ActiveDownloadOperations;

    // Scene-set.
    platform::Ref<platform::ui::Text> m_DownloadText;
    platform::Ref<platform::ui::ProgressBar> m_ProgressBar;
    // Nothing raises these.
    platform::Event<> m_OnProgress;
    platform::Event<> m_OnDownloadComplete;
    platform::Event<> m_OnDownloadStarted;

    void UpdateProgress();
    void AddDownload(const ApiVideoPtr& video,
                     std::shared_ptr<platform::services::BackgroundDownload> operation);
    Status GetVideoStatus(const ApiVideo& video) const;
    void SaveDownloads() const;
    // The stored list: blank or "null" (in any case) is none.
    static std::vector<Entry> ReadDownloads(const std::string& stored);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static Status StatusOf(const Entry& entry);
    bool m_IsInstance = false;
};

}  // namespace tessel
