/*
 * Gives access to a trigger message's single list of voice lines and loads the message from JSON.
 * Both Add methods go through GetSubtitledAudio, so setting a path at a new index also creates the
 * line, while a kind other than Trigger is silently ignored.
 */
#include "training/minigames/kit/TutorialTriggerMessage.h"

#include "platform/json/JsonReader.h"
#include "training/minigames/kit/VoiceLines.h"

namespace Mindloft::MiniGames {

SubtitledAudio* TutorialTriggerMessage::GetSubtitledAudio(TutorialAudioType type, int32_t index) {
    if (type != TutorialAudioType::Trigger) {
        return nullptr;
    }
    return &VoiceLines::AtOrAppend(_instructions, index);
}

void TutorialTriggerMessage::AddAudio(TutorialAudioType type, int32_t index, std::string path) {
    if (SubtitledAudio* line = GetSubtitledAudio(type, index)) {
        line->SetAudioFilePath(std::move(path));
    }
}

void TutorialTriggerMessage::AddSubtitle(TutorialAudioType type, int32_t index, std::string path) {
    if (SubtitledAudio* line = GetSubtitledAudio(type, index)) {
        line->SetSubtitleFilePath(std::move(path));
    }
}

bool TutorialTriggerMessage::FromJson(const platform::json::Json& value, TutorialTriggerMessage& message,
                                      std::string& error) {
    if (!value.is_object()) {
        error = "a trigger message is an object";
        return false;
    }
    platform::json::JsonReader reader(value);
    reader.Read("_canBeInterrupted", message._canBeInterrupted);
    reader.Read("_canInterruptStep", message._canInterruptStep);
    reader.Read("_shouldRepeat", message._shouldRepeat);
    reader.Read("_index", message._index);
    // Checked once after the four reads: only the first error is passed on, and the instructions
    // stay untouched.
    if (!reader.Ok()) {
        error = reader.Errors().front();
        return false;
    }
    auto found = value.find("_instructions");
    // A missing key keeps the present instructions; otherwise VoiceLines::Read decides and sets
    // `error` itself.
    return found == value.end() || VoiceLines::Read(*found, message._instructions, error);
}

}  // namespace Mindloft::MiniGames
