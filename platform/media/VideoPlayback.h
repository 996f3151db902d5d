#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/media/Image.h"
#include "platform/media/MediaInfo.h"
#include "platform/media/VideoDecoder.h"
#include "platform/media/VideoEvent.h"

namespace platform::media {

// The playback state of one video: opening, the clock, seeking and the picture at the current time.
// Time moves only in Advance, so playback follows whatever clock drives it. Events are reported
// synchronously, on the thread that calls in.
class VideoPlayback {
public:
    using EventHandler = std::function<void(VideoEvent, int32_t errorCode)>;

    void SetEventHandler(EventHandler handler) { m_Handler = std::move(handler); }

    // Asks for a video; it opens on the next Advance. A missing or unreadable source ends in an Error
    // event (and CanPlay stays false).
    void Open(const std::string& pathOrUrl, bool autoplay, int64_t offsetMs = 0, MediaHeaders headers = {},
              std::string forcedFormat = {});
    void Close();
    void Advance(double seconds);

    void Play();
    void Pause();
    // Pauses and returns to the start.
    void Stop();
    void Rewind();
    // To the key frame at or before the time (quick, not exact).
    void SeekFast(int64_t ms);
    void SeekExact(int64_t ms);

    bool IsOpen() const { return m_Decoder != nullptr; }
    bool IsPlaying() const { return m_Playing; }
    bool CanPlay() const { return m_Decoder != nullptr; }
    bool IsFinished() const { return m_Finished; }
    int64_t TimeMs() const { return static_cast<int64_t>(m_TimeMs); }
    int64_t DurationMs() const { return m_Info.durationMs; }
    int32_t Width() const { return m_Info.width; }
    int32_t Height() const { return m_Info.height; }
    const MediaInfo& Info() const { return m_Info; }
    const std::string& Source() const { return m_Source; }
    // 0..1 of the media available to play; local files are always complete.
    float BufferedFraction() const { return m_Decoder ? 1.0f : 0.0f; }

    float Rate() const { return m_Rate; }
    void SetRate(float rate);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return m_Muted; }
    void SetMuted(bool muted) { m_Muted = muted; }
    int32_t AudioTrackCount() const { return m_Info.audioTracks; }
    int32_t AudioTrack() const { return m_AudioTrack; }
    bool SelectAudioTrack(int32_t index);

    // The picture at the current time; null before a video is open.
    const Image* CurrentFrame();
    // The same picture, shared: it stays unchanged for as long as it is held.
    std::shared_ptr<const Image> CurrentSharedFrame();

private:
    struct PendingOpen {
        std::string source;
        bool autoplay = false;
        int64_t offsetMs = 0;
        MediaHeaders headers;
        std::string forcedFormat;
    };

    void OpenNow(const PendingOpen& request);
    void Report(VideoEvent event, VideoError error = VideoError::None);
    int64_t Clamp(int64_t ms) const;

    EventHandler m_Handler;
    std::optional<PendingOpen> m_Pending;
    std::unique_ptr<VideoDecoder> m_Decoder;
    MediaInfo m_Info;
    std::string m_Source;
    double m_TimeMs = 0;
    bool m_Playing = false;
    bool m_Finished = false;
    float m_Rate = 1.0f;
    float m_Volume = 1.0f;
    bool m_Muted = false;
    int32_t m_AudioTrack = 0;
};

}  // namespace platform::media
