#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "training/platform/audio/SubtitledAudio.h"

namespace Mindloft::MiniGames {

// The voice lines of a tutorial asset: a list of { "AudioFilePath", "SubtitleFilePath" } objects.
struct VoiceLines {
    // The line at `index`, or a new empty one appended when the index is not below the list's length.
    static SubtitledAudio& AtOrAppend(std::vector<SubtitledAudio>& lines, int32_t index);
    // The line at `index`, or none.
    static SubtitledAudio* At(std::vector<SubtitledAudio>& lines, int32_t index);
    // False (with `error` set) when the value is not such a list.
    static bool Read(const platform::json::Json& value, std::vector<SubtitledAudio>& lines,
                     std::string& error);
};

}  // namespace Mindloft::MiniGames
