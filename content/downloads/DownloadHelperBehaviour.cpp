/*
 * Refreshes the download display once a second and makes DownloadHelper reachable through the
 * DownloadHelperView seam. Awake installs the view, Start loads the stored list and begins the
 * repeating update, and destruction saves the list. An update fetches a new report, hands status
 * and progress to the panels showing listed videos, tells the quick menu whether something is
 * running, and then writes the text line.
 */
#include "content/downloads/DownloadHelperBehaviour.h"

#include <optional>
#include <vector>

#include "content/browser/ContentBrowserController.h"
#include "content/browser/ContentPanelBehaviour.h"
#include "content/downloads/DownloadHelper.h"
#include "platform/log/Log.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

std::string NumberOrNothing(const std::optional<int64_t>& value) {
    return value ? std::to_string(*value) : std::string();
}

// The number of bytes that `count` whole UTF-8 characters from the start of `text` take.
size_t BytesOfCharacters(const std::string& text, size_t count) {
    size_t bytes = 0;
    for (size_t characters = 0; bytes < text.size() && characters < count; ++characters) {
        ++bytes;
        // UTF-8 continuation bytes have the bit form 10xxxxxx, so they join the character before
        // them. For "é" (0xC3 0xA9), 0xA9 & 0xC0 is 0x80, and both bytes count as one character.
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
            ++bytes;
        }
    }
    return bytes;
}

}  // namespace

std::optional<int64_t> DownloadHelperBehaviour::HelperView::ActiveDownloadId(const ApiVideo& video) const {
    return DownloadHelper::ActiveDownloadId(video);
}

DownloadHelperView::DownloadStatus DownloadHelperBehaviour::HelperView::GetDownloadStatus(
    const ApiVideo& video) const {
    return DownloadHelper::GetDownloadStatus(video);
}

void DownloadHelperBehaviour::HelperView::DownloadVideo(ApiVideo& video) {
    DownloadHelper::Download(video);
}

std::string DownloadHelperBehaviour::HelperView::DownloadPathForVideo(const ApiVideo& video) const {
    return DownloadHelper::DownloadPathForVideo(video);
}

void DownloadHelperBehaviour::HelperView::CancelDownload(int64_t downloadId) {
    DownloadHelper::CancelDownload(downloadId);
}

// Cuts between characters, so a multi-byte one is not split. With the limit at 25, the 31
// characters of "Coral Reef of the Far North Sea" become "Coral Reef of the Far Nor..."; a name of
// exactly 25 stays whole.
std::string DownloadHelperBehaviour::ShortName(const std::string& name) {
    const size_t cut = BytesOfCharacters(name, kShownNameCharacters);
    return cut < name.size() ? name.substr(0, cut) + "..." : name;
}

void DownloadHelperBehaviour::Awake() {
    Seam<DownloadHelperView>::Set(m_Install, m_View);
}

void DownloadHelperBehaviour::Start() {
    // GetDownloads replaces the list, so it runs before the updates begin; a later call would
    // depend on what had been saved by then.
    DownloadHelper::GetDownloads();
    DownloadHelper::StartIfNeeded();
    // The callback holds a Ref and tests it, so a tick that comes after the component is gone does
    // nothing.
    platform::Ref<DownloadHelperBehaviour> self(this);
    InvokeRepeating(kUpdateInvoke, 0.0f, 1.0f, [self] {
        if (self) {
            self->UpdateProgress();
        }
    });
}

void DownloadHelperBehaviour::OnDestroy() {
    DownloadHelper::SaveDownloads();
}

bool DownloadHelperBehaviour::SomethingShowsDownloads() const {
    const ContentBrowserController* carousel = m_ContentBrowserController.Get();
    return (carousel && carousel->IsActive()) || Seam<QuickMenuView>::Get().IsOpen();
}

void DownloadHelperBehaviour::UpdateProgress() {
    // Without listed downloads or a visible place to show them, the service is not asked, and the
    // panels and the line keep their last state.
    if (DownloadHelper::ActiveDownloadOperations->empty() || !SomethingShowsDownloads()) {
        return;
    }
    DownloadHelper::UpdateAllDownloadStatuses();
    std::string line;
    int running = 0;
    // Holding a copy of the shared pointer keeps this panel list alive through the loop, even if
    // the carousel puts another in its place.
    const std::shared_ptr<std::vector<ContentPanelBehaviour*>> panels =
        *ContentBrowserController::ContentPanelBehaviours;
    const DownloadHelper::DownloadList& list = *DownloadHelper::ActiveDownloadOperations;
    for (size_t i = 0; i < list.size(); ++i) {
        const ApiVideoPtr video = list[i].first;
        const DownloadHelper::DownloadStatus status = DownloadHelper::GetDownloadStatus(*video);
        const int64_t progress = DownloadHelper::GetDownloadProgress(list[i].second);
        // Counts the running downloads, but just the first fills the line and the bar. With two
        // running, the first finds 0 and writes, and the second finds 1 and merely raises the
        // count to 2.
        if (status == DownloadHelper::DownloadStatus::Running && running++ == 0) {
            line = "Downloading: " + ShortName(video->Name()) + " - " + std::to_string(progress) + "%";
            if (m_ProgressBar) {
                m_ProgressBar->SetTargetValue(static_cast<float>(progress) / 100.0f);
            }
        }
        if (!panels) {
            continue;
        }
        // The loop goes on after a match, because the same video may be on more than one panel.
        for (ContentPanelBehaviour* panel : *panels) {
            if (panel && panel->m_AssociatedVideo && *panel->m_AssociatedVideo == *video) {
                panel->UpdateDownloadProgress(static_cast<float>(progress));
                panel->SetupDownloadButtonState(status);
            }
        }
    }
    QuickMenuView& menu = Seam<QuickMenuView>::Get();
    // Returns before ShowLine, so the text line keeps what was last written to it.
    if (running == 0) {
        menu.QuickMenuViewDownload(false, "", nullptr);
        return;
    }
    menu.QuickMenuViewDownload(true, "", nullptr);
    // The single-video line is replaced by totals from the report; the local count just chooses
    // the wording. A figure missing from the report leaves its place blank.
    if (running > 1) {
        const auto& report = *DownloadHelper::CurrentDownloadStatuses;
        line = "Downloading " + NumberOrNothing(report ? report->NumDownloads : std::nullopt) + " videos - " +
               NumberOrNothing(report ? report->TotalProgress : std::nullopt) + "%";
    }
    ShowLine(line);
}

// Logs a line when it differs from the last one, so an unchanged percentage does not fill the log
// every second, while the text is set on each call.
void DownloadHelperBehaviour::ShowLine(const std::string& line) {
    if (line != m_ShownLine) {
        platform::Log::Info("Download line: " + line);
        m_ShownLine = line;
    }
    if (m_DownloadText) {
        m_DownloadText->SetText(line);
    }
}

}  // namespace tessel
