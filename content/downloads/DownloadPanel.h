#pragma once

#include <cstdint>
#include <memory>

#include "content/catalogue/ApiVideo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace platform {
class Entity;
}
namespace platform::ui {
class ProgressBar;
}

namespace tessel {

// A download button and a cancel button with a progress bar, for one video of the VR player's list:
// the download goes into the persistent data folder under the file name of the video's address,
// where the list's file check finds it.
class DownloadPanel : public platform::Behaviour {
public:
    static constexpr const char* kRefreshInvoke = "RefreshOwnProgress";

    // Scene-set.
    std::shared_ptr<ApiVideo> m_AssociatedApiVideo;
    platform::Ref<platform::ui::ProgressBar> m_ProgressBar;
    platform::Ref<platform::Entity> m_DownloadBtnObj;
    platform::Ref<platform::Entity> m_CancelBtnObj;
    // Raised once, when the panel's download is complete.
    platform::Event<> m_DownloadCompleteCallback;
    int64_t _DownloadHelperId = -1;

    void OnClickDownload();
    void OnClickCancel();
    // Percent of the panel's own download from the helper's last answer; -1 before one.
    int64_t Progress() const { return m_Progress; }

protected:
    void Update() override;

private:
    void RefreshOwnProgress();
    void ShowDownloading(bool downloading);

    int64_t m_Progress = -1;
    bool m_Completed = false;
};

}  // namespace tessel
