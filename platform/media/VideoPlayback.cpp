/*
 * Runs one video as a clock with playing and finished flags and tells a handler about changes.
 * Open only stores a request; the next Advance carries it out through OpenNow, and later ones move
 * m_TimeMs while playing. The clock itself decodes nothing: CurrentFrame asks the decoder for the
 * picture at m_TimeMs. Handlers run inside the call that reports, so state must be ready before
 * each Report.
 */
#include "platform/media/VideoPlayback.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace platform::media {

const char* VideoEventName(VideoEvent event) {
    // The order follows the numbers of VideoEvent, so a new event needs its name at the same place
    // and a larger kVideoEventCount.
    static const char* const names[kVideoEventCount] = {
        "ReadyToPlay",  "Started",           "FirstFrameReady",   "MetadataReady", "FinishedPlaying",
        "Error",        "Stalled",           "Unstalled",         "Closing",       "SeekStarted",
        "SeekFinished", "BufferingStarted",  "BufferingFinished", "Paused",        "Stopped",
        "SizeChanged",  "AudioTrackChanged", "ControlReady"};
    auto index = static_cast<int32_t>(event);
    return index >= 0 && index < kVideoEventCount ? names[index] : "Unknown";
}

void VideoPlayback::Report(VideoEvent event, VideoError error) {
    // Calling an empty std::function would throw, so having no handler is allowed.
    if (m_Handler) {
        m_Handler(event, static_cast<int32_t>(error));
    }
}

void VideoPlayback::Open(const std::string& pathOrUrl, bool autoplay, int64_t offsetMs, MediaHeaders headers,
                         std::string forcedFormat) {
    // A second Open before the next Advance replaces the first.
    m_Pending = PendingOpen{pathOrUrl, autoplay, offsetMs, std::move(headers), std::move(forcedFormat)};
}

void VideoPlayback::Close() {
    if (m_Decoder) {
        // Reported before anything is reset, so a handler can still read the source and time.
        // Rate, volume and mute are kept for the next video.
        Report(VideoEvent::Closing);
    }
    m_Decoder.reset();
    m_Info = MediaInfo{};
    m_Source.clear();
    m_TimeMs = 0;
    m_Playing = false;
    m_Finished = false;
    m_AudioTrack = 0;
}

void VideoPlayback::OpenNow(const PendingOpen& request) {
    Close();
    AvOpenOptions options;
    options.headers = request.headers;
    options.forcedFormat = request.forcedFormat;
    std::string error;
    m_Decoder = VideoDecoder::Open(request.source, options, error);
    if (!m_Decoder) {
        Log::Warning("Cannot play video " + request.source + ": " + error);
        Report(VideoEvent::Error, VideoError::LoadFailed);
        return;
    }
    m_Source = request.source;
    // Clamp reads the duration from m_Info, so this comes before the offset is applied.
    m_Info = m_Decoder->Info();
    m_TimeMs = static_cast<double>(Clamp(request.offsetMs));
    Report(VideoEvent::MetadataReady);
    Report(VideoEvent::ReadyToPlay);
    if (!m_Decoder->FrameAt(TimeMs())) {
        Report(VideoEvent::Error, VideoError::DecodeFailed);
        m_Decoder.reset();
        return;
    }
    Report(VideoEvent::FirstFrameReady);
    if (request.autoplay) {
        Play();
    }
}

void VideoPlayback::Advance(double seconds) {
    if (m_Pending) {
        PendingOpen request = std::move(*m_Pending);
        // Cleared before opening, because a handler may call Open during the events; that new
        // request then waits for the next Advance.
        m_Pending.reset();
        OpenNow(request);
        return;  // opening takes this frame; playback starts moving on the next
    }
    if (!m_Playing || !m_Decoder) {
        return;
    }
    // Fractions are kept: a 72 Hz frame lasts about 13.9 ms, and cutting each to 13 would make
    // playback slow.
    m_TimeMs += seconds * 1000.0 * m_Rate;
    if (m_TimeMs >= static_cast<double>(DurationMs())) {
        m_TimeMs = static_cast<double>(DurationMs());
        // The flags change before the event, so a handler that calls Play starts the video again
        // from 0.
        m_Playing = false;
        m_Finished = true;
        Report(VideoEvent::FinishedPlaying);
    }
}

void VideoPlayback::Play() {
    if (!m_Decoder) {
        return;
    }
    // The time is compared too, because a seek to the end clears m_Finished but leaves the clock
    // at the duration.
    if (m_Finished || TimeMs() >= DurationMs()) {
        m_TimeMs = 0;  // playing a finished video starts it again
    }
    m_Finished = false;
    if (!m_Playing) {
        m_Playing = true;
        Report(VideoEvent::Started);
    }
}

void VideoPlayback::Pause() {
    if (m_Playing) {
        m_Playing = false;
        Report(VideoEvent::Paused);
    }
}

void VideoPlayback::Stop() {
    bool wasPlaying = m_Playing;
    m_Playing = false;
    m_TimeMs = 0;
    m_Finished = false;
    if (wasPlaying) {
        Report(VideoEvent::Stopped);
    }
}

void VideoPlayback::Rewind() {
    // m_Playing is left alone, so a playing video goes on from the start.
    m_TimeMs = 0;
    m_Finished = false;
}

int64_t VideoPlayback::Clamp(int64_t ms) const {
    // std::clamp needs a lower bound no greater than the upper one, hence the inner max. In a
    // video of 1000 ms, -5 becomes 0 and 5000 becomes 1000.
    return std::clamp<int64_t>(ms, 0, std::max<int64_t>(0, DurationMs()));
}

void VideoPlayback::SeekFast(int64_t ms) {
    if (!m_Decoder) {
        return;
    }
    Report(VideoEvent::SeekStarted);
    // The request is clamped before the decoder seeks, and the key frame's time again before it
    // becomes the clock.
    m_TimeMs = static_cast<double>(Clamp(m_Decoder->KeyFrameAtOrBefore(Clamp(ms))));
    m_Finished = false;
    Report(VideoEvent::SeekFinished);
}

void VideoPlayback::SeekExact(int64_t ms) {
    if (!m_Decoder) {
        return;
    }
    Report(VideoEvent::SeekStarted);
    m_TimeMs = static_cast<double>(Clamp(ms));
    m_Finished = false;
    // Decoded here so that the picture is ready when SeekFinished is reported.
    m_Decoder->FrameAt(TimeMs());
    Report(VideoEvent::SeekFinished);
}

void VideoPlayback::SetRate(float rate) {
    // A rate of 0 holds the clock still, and negative rates become 0.
    m_Rate = std::max(0.0f, rate);
}

void VideoPlayback::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
}

bool VideoPlayback::SelectAudioTrack(int32_t index) {
    if (index < 0 || index >= AudioTrackCount()) {
        return false;
    }
    m_AudioTrack = index;
    Report(VideoEvent::AudioTrackChanged);
    return true;
}

const Image* VideoPlayback::CurrentFrame() {
    return m_Decoder ? m_Decoder->FrameAt(TimeMs()) : nullptr;
}

std::shared_ptr<const Image> VideoPlayback::CurrentSharedFrame() {
    // CurrentFrame has to run first, since SharedFrame gives the picture decoded last. Its null
    // result also covers having no decoder.
    return CurrentFrame() ? m_Decoder->SharedFrame() : nullptr;
}

}  // namespace platform::media
