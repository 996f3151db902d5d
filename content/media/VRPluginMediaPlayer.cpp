/*
 * Drives a platform VideoPlayer on the same entity and passes its events on to the home app's
 * callbacks and control panels. Commands go down through Control(), which may be null, so callers
 * check it each time. Events come back up through the subscription made in Start and are sorted in
 * OnVideoEvent. A path loaded before the control exists waits in _VideoToLoad while
 * CheckControlReady polls for it.
 */
#include "content/media/VRPluginMediaPlayer.h"

#include <stdexcept>

#include "content/media/MediaPathGuard.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"

namespace tessel {

using platform::media::VideoEvent;

void VRPluginMediaPlayer::Awake() {
    // The last player to wake is the one the accessor returns.
    gInstance = platform::Ref<VRMediaPlayer>(this);
    m_PluginPlayer = entity()->GetComponent<platform::media::VideoPlayer>();
    if (m_PluginPlayer) {
        m_PluginPlayer->SetAutoStart(true);
    }
}

void VRPluginMediaPlayer::Start() {
    if (m_PluginPlayer) {
        m_PlayerEventToken = m_PluginPlayer->OnEvent.Add(
            [this](platform::media::VideoPlayer* player, VideoEvent event, int32_t code) {
                // OnVideoEvent throws on an event number out of range; catching it here logs it
                // instead of letting it unwind into the plugin player that raised the event.
                try {
                    OnVideoEvent(player, event, code);
                } catch (const std::out_of_range& error) {
                    platform::Log::Error(error.what());
                }
            },
            this);
    }
}

void VRPluginMediaPlayer::OnDestroy() {
    // The token is still 0 if no subscription was made, for example when the object is destroyed
    // before Start.
    if (m_PluginPlayer && m_PlayerEventToken != 0) {
        m_PluginPlayer->OnEvent.Remove(m_PlayerEventToken);
    }
}

// Null when the entity has no VideoPlayer or the player has no control yet. It is asked for on
// each use and not stored, because it can appear later.
platform::media::VideoControl* VRPluginMediaPlayer::Control() {
    return m_PluginPlayer ? m_PluginPlayer->Control() : nullptr;
}

void VRPluginMediaPlayer::SetPlayIconOnPanels() {
    for (auto& panel : m_MediaPlayer) {
        if (panel) {
            panel->SetPlayIcon();
        }
    }
}

void VRPluginMediaPlayer::SetPauseIconOnPanels() {
    for (auto& panel : m_MediaPlayer) {
        if (panel) {
            panel->SetPauseIcon();
        }
    }
}

// The icon shows what the next press will do, so playing shows the pause icon and pausing shows
// the play icon.
void VRPluginMediaPlayer::Play() {
    if (auto* control = Control()) {
        control->Play();
    }
    SetPauseIconOnPanels();
}

void VRPluginMediaPlayer::Pause() {
    if (auto* control = Control()) {
        control->Pause();
    }
    SetPlayIconOnPanels();
}

// Every state other than PLAYING leads to Play, not just a paused one.
void VRPluginMediaPlayer::TogglePause() {
    if (GetCurrentState() == MEDIAPLAYER_STATE::PLAYING) {
        Pause();
    } else {
        Play();
    }
}

void VRPluginMediaPlayer::Stop() {
    if (auto* control = Control()) {
        control->Stop();
    }
}

void VRPluginMediaPlayer::SetVolume(float newVolume) {
    auto* control = Control();
    if (!control) {
        return;
    }
    control->SetVolume(newVolume);
    OnVolumeChanged.Invoke(newVolume);
}

void VRPluginMediaPlayer::SeekTo(float timeInSeconds) {
    auto* control = Control();
    if (!control) {
        return;
    }
    // The control counts in milliseconds: 12.5 s becomes 12500, and the cast drops any remaining
    // fraction.
    control->SeekFast(static_cast<int64_t>(timeInSeconds * 1000.0f));
    OnSeek.Invoke();
}

void VRPluginMediaPlayer::OffsetTimeBySeconds(float seconds) {
    SeekTo(GetTimeInSeconds() + seconds);
}

float VRPluginMediaPlayer::GetTimeInSeconds() {
    auto* control = Control();
    return control ? static_cast<float>(control->CurrentTimeMs()) / 1000.0f : 1.0f;
}

float VRPluginMediaPlayer::GetBufferedPercent() {
    auto* control = Control();
    return control ? control->BufferingProgress() : 100.0f;
}

float VRPluginMediaPlayer::GetDuration() {
    // A control exists only if m_PluginPlayer does, so this one check also covers the use of the
    // player below.
    if (!Control()) {
        return 0.0f;
    }
    return static_cast<float>(m_PluginPlayer->DurationMs()) / 1000.0f;
}

float VRPluginMediaPlayer::GetAspectRatio() {
    // The height check avoids a division by zero. The casts keep the fraction: 1920 by 1080 gives
    // about 1.78, where integer division would give 1.
    if (!m_PluginPlayer || m_PluginPlayer->VideoHeight() == 0) {
        return 0.0f;
    }
    return static_cast<float>(m_PluginPlayer->VideoWidth()) /
           static_cast<float>(m_PluginPlayer->VideoHeight());
}

// With a control the path is opened at once, unless MediaPathGuard yields nothing, in which case
// no media is opened. Without one it is parked, and a second call before the control appears
// replaces the first path.
void VRPluginMediaPlayer::LoadPath(const std::string& path) {
    if (auto* control = Control()) {
        auto playable = MediaPathGuard::ResolveForOpening(path);
        if (playable) {
            control->OpenMedia(*playable);
        }
        return;
    }
    _VideoToLoad = path;
    InvokeRepeating(kCheckControlReady, 0.0f, kControlCheckPeriod, [this] { CheckControlReady(); });
}

// Runs repeatedly until a control exists, then opens the parked path and cancels its own
// repetition. The path is resolved at that moment, not when it was parked. The repetition ends
// even if the path does not resolve, so there is no second try.
void VRPluginMediaPlayer::CheckControlReady() {
    auto* control = Control();
    if (!control) {
        return;
    }
    auto playable = MediaPathGuard::ResolveForOpening(_VideoToLoad);
    if (playable) {
        control->OpenMedia(*playable, 0, {}, {});
    }
    _VideoToLoad.clear();
    CancelInvoke(kCheckControlReady);
}

void VRPluginMediaPlayer::CheckVideoReady() {
    if (GetCurrentState() != MEDIAPLAYER_STATE::READY) {
        return;
    }
    Play();
    platform::Log::Info(m_PluginPlayer && m_PluginPlayer->RequiresVerticalFlip() ? "True" : "False");
    OnVideoReady.Invoke();
    CancelInvoke(kCheckVideoReady);
}

void VRPluginMediaPlayer::Mute() {
    if (auto* control = Control()) {
        control->SetMuted(true);
        OnMuteChanged.Invoke(true);
    }
}

void VRPluginMediaPlayer::UnMute() {
    if (auto* control = Control()) {
        control->SetMuted(false);
        OnMuteChanged.Invoke(false);
    }
}

// Goes through Mute and UnMute so that OnMuteChanged fires as it does for a direct call.
void VRPluginMediaPlayer::ToggleMute() {
    auto* control = Control();
    if (!control) {
        return;
    }
    if (control->IsMuted()) {
        UnMute();
    } else {
        Mute();
    }
}

float VRPluginMediaPlayer::GetPlaybackSpeed() {
    auto* control = Control();
    return control ? control->PlaybackRate() : 1.0f;
}

void VRPluginMediaPlayer::SetPlaybackSpeed(float newSpeed) {
    if (auto* control = Control()) {
        control->SetPlaybackRate(newSpeed);
    }
}

int32_t VRPluginMediaPlayer::GetAudioTrackList() {
    int32_t count = m_PluginPlayer ? m_PluginPlayer->AudioTrackCount() : 0;
    platform::Log::Info("number of audio tracks is " + std::to_string(count));
    return count;
}

void VRPluginMediaPlayer::SetAudioTrack(int32_t i) {
    if (auto* control = Control()) {
        control->SelectAudioTrack(i);
    }
}

MEDIAPLAYER_STATE VRPluginMediaPlayer::GetCurrentState() {
    auto* control = Control();
    if (!control) {
        return MEDIAPLAYER_STATE::NOT_READY;
    }
    // Asked before CanPlay, so a running video reads as PLAYING whatever CanPlay says. A video
    // that is not running is READY if it can play and PAUSED otherwise.
    if (control->IsPlaying()) {
        return MEDIAPLAYER_STATE::PLAYING;
    }
    return control->CanPlay() ? MEDIAPLAYER_STATE::READY : MEDIAPLAYER_STATE::PAUSED;
}

void VRPluginMediaPlayer::OnVideoEvent(platform::media::VideoPlayer*, VideoEvent et, int32_t) {
    auto kind = static_cast<int32_t>(et);
    // Valid numbers run from 0 to kVideoEventCount - 1; the handler added in Start catches this
    // exception.
    if (kind < 0 || kind >= platform::media::kVideoEventCount) {
        throw std::out_of_range(
            "Specified argument was out of the range of valid values. (Parameter 'et') "
            "Actual value was " +
            std::to_string(kind) + ".");
    }
    switch (et) {
        case VideoEvent::ReadyToPlay:
        // A stall shows the play icon although nobody paused; Unstalled switches it back.
        case VideoEvent::Stalled:
            SetPlayIconOnPanels();
            break;
        case VideoEvent::Started:
        case VideoEvent::Unstalled:
            SetPauseIconOnPanels();
            break;
        case VideoEvent::FirstFrameReady:
            OnVideoReady.Invoke();
            break;
        case VideoEvent::FinishedPlaying:
            if (auto* control = Control()) {
                // Rewinding and pausing come before the callbacks, so listeners find the video
                // back at its start with the play icon showing, and one that calls Play is not
                // undone by a later Pause.
                control->Rewind();
            }
            Pause();
            OnPlaybackCompleted.Invoke();
            break;
        case VideoEvent::Error:
            OnError.Invoke();
            break;
        // Other events within the valid range are ignored on purpose of the switch; only numbers
        // outside it throw.
        default:
            break;
    }
}

}  // namespace tessel
