/*
 * Builds a tutorial from JSON text and finds its voice lines by position. Reading is one chain
 * that stops at the first failure and drops the half-filled config, so a caller gets a complete
 * one or none. The lookups return pointers into the config's own vectors, so a line is valid only
 * while the config lives and its lists stay unchanged.
 */
#include "training/minigames/kit/TutorialConfig.h"

#include "platform/core/Random.h"
#include "platform/json/JsonReader.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/text/EnumNames.h"
#include "platform/text/Format.h"
#include "training/minigames/kit/VoiceLines.h"
#include "training/platform/localization/LocaleConfig.h"

namespace Mindloft::MiniGames {

namespace {

// Null for an empty list, which has no position to draw; GetAudio relies on that null to fall back
// from a step's own lines to the general ones.
SubtitledAudio* RandomLine(std::vector<SubtitledAudio>& lines) {
    if (lines.empty()) {
        return nullptr;
    }
    return &lines[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(lines.size())))];
}

// A missing or null key counts as an empty list and succeeds; a value of another type or one
// unreadable item fails the whole read. Records added before the failing item stay in the list,
// which is why FromJsonText drops the config on failure.
template <class Record>
bool ReadRecords(const platform::json::Json& object, const char* key, std::vector<Record>& records,
                 std::string& error) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return true;
    }
    if (!found->is_array()) {
        error = std::string(key) + " is a list";
        return false;
    }
    for (const platform::json::Json& item : *found) {
        Record record;
        if (!Record::FromJson(item, record, error)) {
            return false;
        }
        records.push_back(std::move(record));
    }
    return true;
}

}  // namespace

std::shared_ptr<TutorialConfig> TutorialConfig::FromJsonText(std::string_view text, std::string* error) {
    std::string reason;
    std::optional<platform::json::Json> parsed = platform::json::Parse(text, &reason);
    auto config = std::make_shared<TutorialConfig>();
    bool ok = parsed.has_value();
    if (ok && !parsed->is_object()) {
        reason = "the asset is not an object";
        ok = false;
    }
    if (ok) {
        platform::json::JsonReader reader(*parsed);
        reader.Read("_errorCooldownTime", config->_errorCooldownTime);
        if (!reader.Ok()) {
            reason = reader.Errors().front();
            ok = false;
        }
    }
    auto lines = [&](const char* key, std::vector<SubtitledAudio>& list) {
        // An absent list is allowed and leaves the vector empty.
        auto found = parsed->find(key);
        return found == parsed->end() || VoiceLines::Read(*found, list, reason);
    };
    // The && chain stops at the first failure, so `parsed` is not dereferenced unless it holds an
    // object, and `reason` keeps the message of the step that failed.
    ok = ok && lines("_audiosSuccess", config->_audiosSuccess) &&
         lines("_audiosError", config->_audiosError) && lines("_audiosIdle", config->_audiosIdle) &&
         ReadRecords(*parsed, "_steps", config->_steps, reason) &&
         ReadRecords(*parsed, "_triggerMessages", config->_triggerMessages, reason);
    if (!ok) {
        if (error) {
            *error = reason;
        }
        return nullptr;
    }
    return config;
}

// A missing resource gives null without a log entry, because ToInstance expects it and tries
// another path; a text that exists but cannot be read is logged.
std::shared_ptr<TutorialConfig> TutorialConfig::Load(const std::string& path) {
    std::optional<std::string> text = platform::Resources::LoadText(path);
    if (!text) {
        return nullptr;
    }
    std::string error;
    std::shared_ptr<TutorialConfig> config = FromJsonText(*text, &error);
    if (!config) {
        platform::Log::Error("The tutorial asset '" + path + "' cannot be read: " + error);
    }
    return config;
}

std::shared_ptr<TutorialConfig> TutorialConfig::ToInstance(std::string_view gameName,
                                                           const Localization::LocaleConfig& locale) {
    const std::string game(gameName);
    // For Hide and Seek in US English this tries Tutorials/HideAndSeek/en_US and then
    // Tutorials/HideAndSeek/en. A first asset that is there but broken also leads to the second
    // try.
    std::shared_ptr<TutorialConfig> found = Load(platform::text::Format(
        TUTORIAL_RESOURCES_PATH_FORMAT, game, platform::EnumToString(locale.ReferenceType)));
    if (!found) {
        found = Load(platform::text::Format(TUTORIAL_RESOURCES_PATH_FORMAT, game,
                                            platform::EnumToString(locale.Language.InternalCode)));
    }
    // The caller's run-time flags go into its own copy, never into what the resources hold.
    return found ? std::make_shared<TutorialConfig>(*found) : nullptr;
}

SubtitledAudio* TutorialConfig::GetStepInstruction(int32_t step, int32_t instruction) {
    if (step < 0 || static_cast<size_t>(step) >= _steps.size()) {
        return nullptr;
    }
    // The null past the last instruction is the controller's sign that the step has been read out
    // in full.
    return VoiceLines::At(_steps[static_cast<size_t>(step)]._instructions, instruction);
}

SubtitledAudio* TutorialConfig::GetTriggerMessageInstruction(int32_t message, int32_t instruction) {
    if (message < 0 || static_cast<size_t>(message) >= _triggerMessages.size()) {
        return nullptr;
    }
    return VoiceLines::At(_triggerMessages[static_cast<size_t>(message)]._instructions, instruction);
}

SubtitledAudio* TutorialConfig::GetAudio(int32_t step, TutorialAudioType type, int32_t messageIndex) {
    if (step < 0 || static_cast<size_t>(step) >= _steps.size()) {
        return nullptr;
    }
    TutorialStep& current = _steps[static_cast<size_t>(step)];
    std::vector<SubtitledAudio>* own = nullptr;
    std::vector<SubtitledAudio>* general = nullptr;
    switch (type) {
        case TutorialAudioType::Idle:
            own = &current._idleMessages;
            general = &_audiosIdle;
            break;
        case TutorialAudioType::Error:
            own = &current._errorMessages;
            general = &_audiosError;
            break;
        case TutorialAudioType::Success:
            own = &current._successMessages;
            general = &_audiosSuccess;
            break;
        default:
            // Instructions and trigger messages are not answers and have no general list to fall
            // back on.
            return nullptr;
    }
    // An index past the step's own lines gives null as well: with one own line, index 4 ends in a
    // random general line.
    SubtitledAudio* line = messageIndex == -1 ? RandomLine(*own) : VoiceLines::At(*own, messageIndex);
    return line ? line : RandomLine(*general);
}

}  // namespace Mindloft::MiniGames
