#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace tessel {

class MediaPlayerControls;
class VRMediaPlayer;

// Connects one media player with its control panels: the panels' buttons drive the player, and each
// frame the panels show the player's time and buffered part.
class MPController : public platform::Behaviour {
public:
    // Seconds between tries to read a duration the player does not know yet.
    static constexpr float kDurationRetrySeconds = 0.5f;

    platform::Ref<VRMediaPlayer> m_MediaPlayer;
    std::vector<platform::Ref<MediaPlayerControls>> m_MediaPlayerControls;

    void VideoReadyHandler();
    void SetDuration();
    void PlaybackCompleteHandler();
    void PlayVideo();
    void PauseVideo();
    void SeekUsingPercentage(float percentage);
    void SetMediaPlayer(VRMediaPlayer* player);
    void HandleClickPlay();
    void HandleClickPause();
    void SetPauseIconAllMediaUi();
    void SetPlayIconAllMediaUi();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::EventToken m_VideoReadyToken = 0;
};

}  // namespace tessel
