#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/AvInput.h"
#include "platform/media/MediaInfo.h"

namespace platform::media {

struct ProbeResult {
    std::optional<MediaInfo> info;
    std::string error;  // why there is no info

    explicit operator bool() const { return info.has_value(); }
};

// Reads what a video or audio file holds (duration, size, streams) without decoding it. A missing,
// truncated or non-media file is an error, never a guess.
class VideoProbe {
public:
    static ProbeResult Probe(const std::string& pathOrUrl, const AvOpenOptions& options = {});
    static ProbeResult ProbeBytes(std::vector<uint8_t> bytes);
};

}  // namespace platform::media
