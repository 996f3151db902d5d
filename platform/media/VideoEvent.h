#pragma once

#include <cstdint>

namespace platform::media {

// Everything a video player reports, numbered 0 to 17.
enum class VideoEvent : int32_t {
    ReadyToPlay = 0,
    Started = 1,
    FirstFrameReady = 2,
    MetadataReady = 3,
    FinishedPlaying = 4,
    Error = 5,
    Stalled = 6,
    Unstalled = 7,
    Closing = 8,
    SeekStarted = 9,
    SeekFinished = 10,
    BufferingStarted = 11,
    BufferingFinished = 12,
    Paused = 13,
    Stopped = 14,
    SizeChanged = 15,
    AudioTrackChanged = 16,
    ControlReady = 17,
};

constexpr int32_t kVideoEventCount = 18;

// Error codes that come with VideoEvent::Error.
enum class VideoError : int32_t { None = 0, LoadFailed = 1, DecodeFailed = 2 };

const char* VideoEventName(VideoEvent event);

}  // namespace platform::media
