/*
 * Ties a VideoPlayback to a component's life: Awake forwards its events to OnEvent, Update creates
 * the control after a few frames and moves the clock, and OnDestroy closes the video.
 */
#include "platform/media/VideoPlayer.h"

#include "platform/core/Clock.h"

namespace platform::media {

void VideoPlayer::Awake() {
    m_Playback.SetEventHandler(
        [this](VideoEvent event, int32_t error) { OnEvent.Invoke(this, event, error); });
}

void VideoPlayer::OpenMedia(const std::string& pathOrUrl, bool autoplay) {
    m_Playback.Open(pathOrUrl, autoplay);
}

void VideoPlayer::Update() {
    if (!m_Control && ++m_FramesSeen >= kFramesUntilControl) {
        m_Control = std::make_unique<VideoControl>(m_Playback, m_AutoStart);
        OnEvent.Invoke(this, VideoEvent::ControlReady, 0);
    }
    m_Playback.Advance(Time::DeltaTime());
}

void VideoPlayer::OnDestroy() {
    // Removed before Close, so destroying the player raises no Closing event.
    m_Playback.SetEventHandler({});
    m_Playback.Close();
}

}  // namespace platform::media
