#pragma once

#include <memory>
#include <string>

namespace Kettleforge::Audio {

// Stands in for the platform's audio clip until the audio layer exists: a named clip with its length.
struct AudioClipData {
    std::string name;
    float length = 0.0f;
};

// A clip as providers hand it out; empty for none.
using AudioClip = std::shared_ptr<const AudioClipData>;

}  // namespace Kettleforge::Audio
