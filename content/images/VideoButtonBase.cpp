/*
 * Fills a list button from a video or a family photo, and gives sound and haptic feedback when a
 * pointer enters it. Both SetupButton overloads go through the same two helpers, where a missing
 * title, thumbnail or panel skips just its own part.
 */
#include "content/images/VideoButtonBase.h"

#include "app/feedback/TesselAudioManager.h"
#include "app/feedback/TesselHapticsController.h"
#include "content/catalogue/ApiVideo.h"
#include "content/images/ButtonImage.h"
#include "content/portal/FamilyPhotoData.h"
#include "platform/core/Entity.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tessel {

void VideoButtonBase::Awake() {
    if (!m_Button) {
        m_Button = GetComponent<platform::ui::Button>();
    }
}

// Without a video the button keeps what it showed before.
void VideoButtonBase::SetupButton(std::shared_ptr<ApiVideo> video) {
    if (!video) {
        return;
    }
    m_AssociatedVideo = video;
    ShowTitleAndThumbnail(video->Name(), video->ThumbnailPath());
    ShowDownloadPanel(video->NeedsDownload());
    m_VideoToken = video->PublicToken();
}

// The badge follows the video last set up, which a photo does not replace; with none, it is
// hidden.
void VideoButtonBase::SetupButton(const FamilyPhotoData& photo) {
    ShowTitleAndThumbnail(photo.Title, photo.ThumbnailUrl);
    ShowDownloadPanel(m_AssociatedVideo && m_AssociatedVideo->NeedsDownload());
}

void VideoButtonBase::ShowTitleAndThumbnail(const std::string& title, const std::string& thumbnailUrl) {
    if (m_TitleText) {
        m_TitleText->SetText(title);
    }
    if (m_Thumbnail) {
        m_Thumbnail->SetImage(thumbnailUrl, {}, {}, false, platform::FilterMode::Bilinear, false, false);
    }
}

void VideoButtonBase::ShowDownloadPanel(bool shown) {
    if (m_DownloadPanel) {
        m_DownloadPanel->SetActive(shown);
    }
}

// Each manager is looked up on every call, and its feedback is left out when it has no instance.
void VideoButtonBase::OnPointerEnter(platform::events::PointerEventData& /*eventData*/) {
    if (TesselAudioManager* audio = TesselAudioManager::Instance()) {
        audio->PlayMinorClick(entity());
    }
    if (TesselHapticsController* haptics = TesselHapticsController::Instance()) {
        haptics->PlayUiHoverHaptics();
    }
}

}  // namespace tessel
