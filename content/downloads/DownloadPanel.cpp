/*
 * Runs a single download for a panel with a download button, a cancel button and a bar. A click
 * starts the download and a repeating refresh that stores the percentage; Update reads it every
 * frame, moves the bar and raises the completion callback once. An id of -1 means no download and
 * makes both the refresh and Update return at once.
 */
#include "content/downloads/DownloadPanel.h"

#include <optional>

#include "content/downloads/DownloadHelper.h"
#include "platform/core/Entity.h"
#include "platform/services/DownloadService.h"
#include "platform/ui/ProgressBar.h"

namespace tessel {

// The poller's report covers only the listed downloads, and this one is not listed: the panel asks
// the helper about its own id, once a second as the poller does.
void DownloadPanel::RefreshOwnProgress() {
    if (_DownloadHelperId == -1) {
        return;
    }
    const std::string answer =
        platform::services::DownloadService::Current().GetSerializedDownloadProgress({_DownloadHelperId});
    std::optional<QuickTypeSchedule::DownloadManagerData> report =
        QuickTypeSchedule::DownloadManagerData::FromJson(answer);
    // An unreadable answer keeps the last known percentage, so the bar does not jump back.
    if (!report) {
        return;
    }
    for (const QuickTypeSchedule::DownloadOperation& operation : report->DownloadOperations) {
        if (operation.Id == _DownloadHelperId && operation.Progress) {
            m_Progress = *operation.Progress;
        }
    }
}

void DownloadPanel::Update() {
    if (_DownloadHelperId == -1 || m_Completed) {
        return;
    }
    if (m_Progress >= 100) {
        // Set before the callback runs: if a listener starts another download, OnClickDownload's
        // reset to false is not overwritten afterwards.
        m_Completed = true;
        m_DownloadCompleteCallback.Invoke();
        return;
    }
    // Progress is -1 until the first usable answer, and the bar waits for it. The bar takes a
    // fraction, so 40 percent becomes 0.4.
    if (m_ProgressBar && m_Progress >= 0) {
        m_ProgressBar->SetTargetValue(static_cast<float>(m_Progress) / 100.0f);
    }
}

void DownloadPanel::OnClickDownload() {
    if (!m_AssociatedApiVideo) {
        return;
    }
    const std::string fileName = DownloadHelper::GetFileNameFromUrl(m_AssociatedApiVideo->VideoPath());
    _DownloadHelperId = DownloadHelper::Download(m_AssociatedApiVideo->VideoPath(), fileName, fileName);
    // Without this reset, the 100 left by a finished download would complete the new one on the
    // next frame.
    m_Progress = -1;
    m_Completed = false;
    if (_DownloadHelperId == -1) {
        return;
    }
    ShowDownloading(true);
    // The repeating call holds a Ref and checks it, so a tick that comes after the panel is gone
    // does nothing.
    platform::Ref<DownloadPanel> self(this);
    // Ends the refresh of an earlier click, so that two do not run side by side.
    CancelInvoke(kRefreshInvoke);
    InvokeRepeating(kRefreshInvoke, 0.0f, 1.0f, [self] {
        if (self) {
            self->RefreshOwnProgress();
        }
    });
}

void DownloadPanel::OnClickCancel() {
    if (_DownloadHelperId != -1) {
        DownloadHelper::CancelDownload(_DownloadHelperId);
    }
    CancelInvoke(kRefreshInvoke);
    // Cleared only after the cancel above has used it. From here on Update returns early, so a
    // cancelled download raises no completion.
    _DownloadHelperId = -1;
    m_Progress = -1;
    ShowDownloading(false);
}

void DownloadPanel::ShowDownloading(bool downloading) {
    if (m_DownloadBtnObj) {
        m_DownloadBtnObj->SetActive(!downloading);
    }
    if (m_CancelBtnObj) {
        m_CancelBtnObj->SetActive(downloading);
    }
    if (m_ProgressBar) {
        m_ProgressBar->entity()->SetActive(downloading);
    }
}

}  // namespace tessel
