/*
 * Plays one video from the device's content folder when clicked, provided a player is set and
 * MediaPathGuard resolves the path.
 */
#include "content/images/FlatVideoButton.h"

#include "content/media/MediaPathGuard.h"
#include "platform/media/VideoPlayer.h"

namespace tessel {

void FlatVideoButton::OnPointerClick(platform::events::PointerEventData& /*eventData*/) {
    if (!m_MediaPlayer) {
        return;
    }
    if (auto path = MediaPathGuard::ResolveForOpening(std::string(kVideoFolder) + m_VideoPath)) {
        m_MediaPlayer->OpenMedia(*path, true);
    }
}

}  // namespace tessel
