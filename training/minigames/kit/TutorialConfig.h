#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "training/minigames/kit/TutorialAudioType.h"
#include "training/minigames/kit/TutorialStep.h"
#include "training/minigames/kit/TutorialTriggerMessage.h"
#include "training/platform/audio/SubtitledAudio.h"

namespace Mindloft::Localization {
struct LocaleConfig;
}

namespace Mindloft::MiniGames {

// A game's tutorial for one locale: its steps, trigger messages and general answers, read from the
// JSON resource "Tutorials/{game}/{locale}" whose keys are the fields below.
class TutorialConfig {
public:
    static constexpr const char* TUTORIAL_RESOURCES_PATH_FORMAT = "Tutorials/{0}/{1}";

    std::vector<SubtitledAudio> _audiosSuccess;
    std::vector<SubtitledAudio> _audiosError;
    std::vector<SubtitledAudio> _audiosIdle;
    std::vector<TutorialStep> _steps;
    std::vector<TutorialTriggerMessage> _triggerMessages;
    // Seconds after an error answer in which no other error answer plays.
    float _errorCooldownTime = 3.0f;

    // A copy of the asset for the locale's name, else for its language's code; none when neither exists
    // or the one found cannot be read (logged with its path).
    static std::shared_ptr<TutorialConfig> ToInstance(std::string_view gameName,
                                                      const Localization::LocaleConfig& locale);
    // None for a malformed text (with the reason in `error`).
    static std::shared_ptr<TutorialConfig> FromJsonText(std::string_view text, std::string* error = nullptr);

    SubtitledAudio* GetStepInstruction(int32_t step, int32_t instruction);
    SubtitledAudio* GetTriggerMessageInstruction(int32_t message, int32_t instruction);
    // The step's own answer of that kind (a random one for −1), else a random general one; none when
    // neither exists.
    SubtitledAudio* GetAudio(int32_t step, TutorialAudioType type, int32_t messageIndex);

    const std::vector<SubtitledAudio>& AudiosSuccess() const { return _audiosSuccess; }
    const std::vector<SubtitledAudio>& AudiosError() const { return _audiosError; }
    const std::vector<SubtitledAudio>& AudiosIdle() const { return _audiosIdle; }
    std::vector<TutorialStep>& Steps() { return _steps; }
    std::vector<TutorialTriggerMessage>& TriggerMessages() { return _triggerMessages; }
    float ErrorCooldownTime() const { return _errorCooldownTime; }

private:
    static std::shared_ptr<TutorialConfig> Load(const std::string& path);
};

}  // namespace Mindloft::MiniGames
