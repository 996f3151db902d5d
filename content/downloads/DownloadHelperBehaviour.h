#pragma once

#include <cstdint>
#include <string>

#include "app/seams/AppSeams.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class ProgressBar;
class Text;
}  // namespace platform::ui

namespace tessel {

class ContentBrowserController;

// Polls the device's download helper once a second while the carousel or the quick menu is open:
// the carousel's panels follow their videos' downloads and the quick menu shows a line about what
// downloads. It is the DownloadHelperView the panels and the VR player reach the helper through.
class DownloadHelperBehaviour : public platform::Behaviour {
public:
    static constexpr const char* kUpdateInvoke = "UpdateProgress";
    static constexpr size_t kShownNameCharacters = 25;

    // Scene-set.
    platform::Ref<platform::ui::Text> m_DownloadText;
    platform::Ref<platform::ui::ProgressBar> m_ProgressBar;
    platform::Ref<ContentBrowserController> m_ContentBrowserController;

    void UpdateProgress();
    // A video's name as the download line shows it: its first 25 characters, then "..." when longer.
    static std::string ShortName(const std::string& name);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct HelperView : DownloadHelperView {
        std::optional<int64_t> ActiveDownloadId(const ApiVideo& video) const override;
        DownloadStatus GetDownloadStatus(const ApiVideo& video) const override;
        void DownloadVideo(ApiVideo& video) override;
        std::string DownloadPathForVideo(const ApiVideo& video) const override;
        void CancelDownload(int64_t downloadId) override;
    };

    bool SomethingShowsDownloads() const;
    void ShowLine(const std::string& line);

    HelperView m_View;
    // The line last shown, logged when it changes.
    std::string m_ShownLine;
    SeamInstall<DownloadHelperView> m_Install{*this};
};

}  // namespace tessel
