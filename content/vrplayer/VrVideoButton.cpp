/*
 * Keeps a video's scene closed until its file is present. Awake checks for the file and subscribes
 * to the panel's completion callback, which clears NeedsDownload; that flag decides whether a
 * click at the travel place starts the download or loads the player scene.
 */
#include "content/vrplayer/VrVideoButton.h"

#include "app/fades/Fader.h"
#include "app/seams/AppSeams.h"
#include "content/downloads/DownloadHelper.h"
#include "content/downloads/DownloadPanel.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/scenes/SceneManager.h"

namespace tessel {

void VrVideoButton::Awake() {
    const bool exists = DownloadHelper::DoesFileExist(m_VideoPath);
    NeedsDownload = !exists;
    DownloadPanel* panel = m_AssociatedDownloadPanel.Get();
    if (!panel) {
        return;
    }
    // The panel is visible only while the file is missing.
    panel->entity()->SetActive(!exists);
    panel->m_DownloadCompleteCallback.Add(this, &VrVideoButton::DownloadCompleted);
}

void VrVideoButton::DownloadCompleted() {
    NeedsDownload = false;
    if (DownloadPanel* panel = m_AssociatedDownloadPanel.Get()) {
        panel->entity()->SetActive(false);
    }
}

void VrVideoButton::OnPointerClick(platform::events::PointerEventData&) {
    platform::Log::Info("Clicked video button");
    if (Seam<PositionControllerView>::Get().CurrentPosition() != Position::UserPosition::Travel) {
        return;
    }
    if (NeedsDownload) {
        if (DownloadPanel* panel = m_AssociatedDownloadPanel.Get()) {
            panel->OnClickDownload();
        }
        // Returns even without a panel, so a missing video does not open the player scene.
        return;
    }
    Fader::FadeOutAll([] { platform::SceneManager::Current().LoadScene(kPlayerScene); }, false);
}

}  // namespace tessel
