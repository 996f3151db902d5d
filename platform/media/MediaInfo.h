#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform::media {

using MediaTags = std::vector<std::pair<std::string, std::string>>;
// Extra request headers (name, value) sent when a media URL is opened over http(s).
using MediaHeaders = std::vector<std::pair<std::string, std::string>>;

struct MediaStreamInfo {
    int32_t index = 0;
    std::string kind;  // "video", "audio", "subtitle", "data"
    std::string codec;
    int32_t width = 0;
    int32_t height = 0;
    double framesPerSecond = 0;
    int32_t sampleRate = 0;
    int32_t channels = 0;
    int64_t durationMs = 0;
    MediaTags tags;
};

// What probing a video or audio file found.
struct MediaInfo {
    std::string format;  // container short name, e.g. "mov,mp4,m4a,3gp,3g2,mj2"
    int64_t durationMs = 0;
    int64_t bitRate = 0;
    // Of the main video stream; 0 without one.
    int32_t width = 0;
    int32_t height = 0;
    double framesPerSecond = 0;
    int32_t audioTracks = 0;
    std::vector<MediaStreamInfo> streams;
    MediaTags tags;

    bool HasVideo() const { return width > 0 && height > 0; }
};

}  // namespace platform::media
