/*
 * Looks up voice lines by index and reads whole lists from JSON. AtOrAppend grows the list for an
 * index outside it, while At leaves the list alone and reports nothing found; Read replaces the
 * list's contents.
 */
#include "training/minigames/kit/VoiceLines.h"

namespace Mindloft::MiniGames {

SubtitledAudio& VoiceLines::AtOrAppend(std::vector<SubtitledAudio>& lines, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= lines.size()) {
        // Growing the vector may move its lines, so references obtained earlier must not be used
        // after this.
        lines.emplace_back();
        return lines.back();
    }
    return lines[static_cast<size_t>(index)];
}

SubtitledAudio* VoiceLines::At(std::vector<SubtitledAudio>& lines, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= lines.size()) {
        return nullptr;
    }
    return &lines[static_cast<size_t>(index)];
}

bool VoiceLines::Read(const platform::json::Json& value, std::vector<SubtitledAudio>& lines,
                      std::string& error) {
    // Null is accepted and keeps the present lines, unlike an empty array, which clears them.
    if (value.is_null()) {
        return true;
    }
    if (!value.is_array()) {
        error = "a list of voice lines was expected";
        return false;
    }
    // From here on the old lines are gone, even on failure: if the third item is bad, the list
    // holds the first two.
    lines.clear();
    for (const platform::json::Json& item : value) {
        if (!item.is_object()) {
            error = "a voice line is an object";
            return false;
        }
        SubtitledAudio line;
        // An absent or null path counts as success and leaves the text empty; only a value of
        // another type fails.
        auto path = [&](const char* key, std::string& out) {
            auto found = item.find(key);
            if (found == item.end() || found->is_null()) {
                return true;
            }
            if (!found->is_string()) {
                error = std::string(key) + " is a text";
                return false;
            }
            out = found->get<std::string>();
            return true;
        };
        std::string audio;
        std::string subtitle;
        if (!path("AudioFilePath", audio) || !path("SubtitleFilePath", subtitle)) {
            return false;
        }
        line.SetAudioFilePath(std::move(audio));
        line.SetSubtitleFilePath(std::move(subtitle));
        lines.push_back(std::move(line));
    }
    return true;
}

}  // namespace Mindloft::MiniGames
