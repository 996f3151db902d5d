/*
 * Passes calls on to one VideoPlayback and keeps no playback state of its own. It refers to the
 * playback and to an auto-start flag owned elsewhere, so both must outlive it; VideoPlayer owns
 * them beside the control.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/media/MediaInfo.h"
#include "platform/media/VideoPlayback.h"

namespace platform::media {

// The control object of a video player: everything that drives playback once the player is ready.
class VideoControl {
public:
    explicit VideoControl(VideoPlayback& playback, const bool& autoStart)
        : m_Playback(playback), m_AutoStart(autoStart) {}

    // Opens a file or URL (playing at once when the player's auto-start is on).
    void OpenMedia(const std::string& pathOrUrl, int64_t offsetMs = 0, MediaHeaders headers = {},
                   std::string forcedFormat = {}) {
        // This only stores a request that the next Advance carries out, so a Play or seek called
        // right after it does not yet act on the new video.
        m_Playback.Open(pathOrUrl, m_AutoStart, offsetMs, std::move(headers), std::move(forcedFormat));
    }
    void Play() { m_Playback.Play(); }
    void Pause() { m_Playback.Pause(); }
    void Stop() { m_Playback.Stop(); }
    void Rewind() { m_Playback.Rewind(); }
    void SeekFast(int64_t ms) { m_Playback.SeekFast(ms); }
    void SeekExact(int64_t ms) { m_Playback.SeekExact(ms); }

    int64_t CurrentTimeMs() const { return m_Playback.TimeMs(); }
    float BufferingProgress() const { return m_Playback.BufferedFraction(); }
    float PlaybackRate() const { return m_Playback.Rate(); }
    void SetPlaybackRate(float rate) { m_Playback.SetRate(rate); }
    bool IsMuted() const { return m_Playback.IsMuted(); }
    void SetMuted(bool muted) { m_Playback.SetMuted(muted); }
    float Volume() const { return m_Playback.Volume(); }
    void SetVolume(float volume) { m_Playback.SetVolume(volume); }
    bool IsPlaying() const { return m_Playback.IsPlaying(); }
    bool CanPlay() const { return m_Playback.CanPlay(); }
    bool SelectAudioTrack(int32_t index) { return m_Playback.SelectAudioTrack(index); }

private:
    VideoPlayback& m_Playback;
    // Held by reference so that each OpenMedia reads the current setting, even when it changed
    // after the control was made. Binding it to a temporary would leave it dangling.
    const bool& m_AutoStart;
};

}  // namespace platform::media
