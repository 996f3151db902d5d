/*
 * Finds, fills and loads the voice lines of a tutorial step. AddAudio and AddSubtitle reach a line
 * through GetSubtitledAudio, which takes the list from ListOf and the line from VoiceLines, so
 * even a plain lookup can lengthen a list or change the step. FromJson bypasses that path and
 * writes the fields directly.
 */
#include "training/minigames/kit/TutorialStep.h"

#include "platform/json/JsonReader.h"
#include "training/minigames/kit/VoiceLines.h"

namespace Mindloft::MiniGames {

std::vector<SubtitledAudio>* TutorialStep::ListOf(TutorialAudioType type) {
    switch (type) {
        case TutorialAudioType::Instruction:
            return &_instructions;
        case TutorialAudioType::Success:
            // Asking for the list is enough to clear this, even if no path is set afterwards.
            _skipAutomatically = false;
            return &_successMessages;
        case TutorialAudioType::Error:
            _skipAutomatically = false;
            return &_errorMessages;
        case TutorialAudioType::Idle:
            return &_idleMessages;
        default:
            return nullptr;
    }
}

SubtitledAudio* TutorialStep::GetSubtitledAudio(TutorialAudioType type, int32_t index) {
    std::vector<SubtitledAudio>* list = ListOf(type);
    return list ? &VoiceLines::AtOrAppend(*list, index) : nullptr;
}

void TutorialStep::AddAudio(TutorialAudioType type, int32_t index, std::string path) {
    if (SubtitledAudio* line = GetSubtitledAudio(type, index)) {
        line->SetAudioFilePath(std::move(path));
    }
}

// Pairs with AddAudio by index: on an empty list, index 0 is appended by whichever of the two
// comes first and found by the other.
void TutorialStep::AddSubtitle(TutorialAudioType type, int32_t index, std::string path) {
    if (SubtitledAudio* line = GetSubtitledAudio(type, index)) {
        line->SetSubtitleFilePath(std::move(path));
    }
}

bool TutorialStep::FromJson(const platform::json::Json& value, TutorialStep& step, std::string& error) {
    if (!value.is_object()) {
        error = "a step is an object";
        return false;
    }
    platform::json::JsonReader reader(value);
    reader.Read("_skipAutomatically", step._skipAutomatically);
    reader.Read("_initialDelay", step._initialDelay);
    reader.Read("_index", step._index);
    if (!reader.Ok()) {
        error = reader.Errors().front();
        return false;
    }
    auto lines = [&](const char* key, std::vector<SubtitledAudio>& list) {
        auto found = value.find(key);
        return found == value.end() || VoiceLines::Read(*found, list, error);
    };
    // Stops at the first list that fails, so `error` belongs to that one, and the lists before it
    // are already stored in `step`. A missing key counts as success.
    return lines("_instructions", step._instructions) && lines("_successMessages", step._successMessages) &&
           lines("_errorMessages", step._errorMessages) && lines("_idleMessages", step._idleMessages);
}

}  // namespace Mindloft::MiniGames
