/*
 * Passes commands from any control panel to one media player and pushes the player's state back to
 * all panels. Start subscribes to the player and the panels, Update copies time and buffering each
 * frame, and the ready event starts the search for a duration. References are checked at each use,
 * since a panel or the player may be gone.
 */
#include "content/media/MPController.h"

#include "content/media/MediaPlayerControls.h"
#include "content/media/VRMediaPlayer.h"

namespace tessel {
namespace {

// Invoke and CancelInvoke find the pending retry by this name, so both must use it.
constexpr const char* kSetDurationInvoke = "SetDuration";

}  // namespace

void MPController::Start() {
    if (VRMediaPlayer* player = m_MediaPlayer.Get()) {
        m_VideoReadyToken = player->AddOnVideoReady([this] { VideoReadyHandler(); });
    }
    for (const auto& panel : m_MediaPlayerControls) {
        if (!panel) {
            continue;
        }
        panel->OnClickPause.Add(this, &MPController::HandleClickPause);
        panel->OnClickPlay.Add(this, &MPController::HandleClickPlay);
        panel->OnClickSeek.Add(this, &MPController::SeekUsingPercentage);
    }
}

void MPController::Update() {
    VRMediaPlayer* player = m_MediaPlayer.Get();
    if (!player) {
        return;
    }
    // Read once before the loop, so all panels show the same moment.
    const float time = player->GetTimeInSeconds();
    const float buffered = player->GetBufferedPercent();
    for (const auto& panel : m_MediaPlayerControls) {
        if (panel) {
            panel->UpdateTime(time);
            panel->UpdateBuffered(buffered);
        }
    }
}

void MPController::OnDisable() {
    CancelInvoke(kSetDurationInvoke);
}

void MPController::OnDestroy() {
    CancelInvoke(kSetDurationInvoke);
    // The token stays 0 if there was no player at Start, and then there is nothing to remove.
    if (VRMediaPlayer* player = m_MediaPlayer.Get(); player && m_VideoReadyToken) {
        player->RemoveOnVideoReady(m_VideoReadyToken);
    }
}

void MPController::VideoReadyHandler() {
    SetDuration();
}

void MPController::SetDuration() {
    VRMediaPlayer* player = m_MediaPlayer.Get();
    if (!player) {
        return;
    }
    const float duration = player->GetDuration();
    // Written as a negation so that NaN is retried too, along with zero and negative values.
    if (!(duration > 0)) {
        // Each failed try books just one more, so the tries stop at the first positive duration.
        Invoke(kSetDurationInvoke, kDurationRetrySeconds, [this] { SetDuration(); });
        return;
    }
    for (const auto& panel : m_MediaPlayerControls) {
        if (panel) {
            panel->SetVideoDuration(duration);
        }
    }
}

void MPController::PlaybackCompleteHandler() {
    for (const auto& panel : m_MediaPlayerControls) {
        if (panel) {
            panel->ShowInterface();
        }
    }
}

void MPController::PlayVideo() {
    if (VRMediaPlayer* player = m_MediaPlayer.Get()) {
        player->Play();
    }
}

void MPController::PauseVideo() {
    if (VRMediaPlayer* player = m_MediaPlayer.Get()) {
        player->Pause();
    }
}

void MPController::SeekUsingPercentage(float percentage) {
    if (VRMediaPlayer* player = m_MediaPlayer.Get()) {
        // The value is a fraction, not a percentage: 0.25 of a 120 s video seeks to 30 s.
        player->SeekTo(player->GetDuration() * percentage);
    }
}

void MPController::SetMediaPlayer(VRMediaPlayer* player) {
    m_MediaPlayer = platform::Ref<VRMediaPlayer>(player);
}

void MPController::HandleClickPlay() {
    PlayVideo();
    // The icon shows what the next press does, and every panel changes, not just the one pressed.
    SetPauseIconAllMediaUi();
}

void MPController::HandleClickPause() {
    PauseVideo();
    SetPlayIconAllMediaUi();
}

void MPController::SetPauseIconAllMediaUi() {
    for (const auto& panel : m_MediaPlayerControls) {
        if (panel) {
            panel->SetPauseIcon();
        }
    }
}

void MPController::SetPlayIconAllMediaUi() {
    for (const auto& panel : m_MediaPlayerControls) {
        if (panel) {
            panel->SetPlayIcon();
        }
    }
}

}  // namespace tessel
