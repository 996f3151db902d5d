#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "training/minigames/kit/TutorialConfig.h"
#include "training/platform/shell/GameType.h"

namespace Mindloft {
class SubtitledAudioPlayer;
}

namespace Mindloft::MiniGames {

class GameController;

// Plays a game's voiced, subtitled tutorial step by step: each step's instructions one after another,
// then its answer to the player's action; trigger messages and single lines on the game's demand.
// Every line goes through one voice player, so a new line cuts the one playing short. Delays and the
// error cooldown run on pooled timers (game time).
//
// Every event slot holds one handler: assigning replaces the earlier one, and an empty slot is skipped.
class TutorialController : public platform::Behaviour {
public:
    using OnStepEvent = std::function<void(TutorialController* sender, TutorialStep& step)>;
    using OnStepInstructionPlay =
        std::function<void(TutorialController* sender, TutorialStep& step, int32_t instructionIndex)>;
    using OnTriggerMessageEvent =
        std::function<void(TutorialController* sender, TutorialTriggerMessage& message)>;
    using OnTriggerMessageInstructionPlay = std::function<void(
        TutorialController* sender, TutorialTriggerMessage& message, int32_t instructionIndex)>;
    using OnTutorialEnd = std::function<void(TutorialController* sender)>;

    // Scene settings.
    Enums::GameType _gameType = Enums::GameType::NotDefined;
    // Seconds subtitles stay and clips count as playing beyond their own end.
    float _subtitleDelay = 0.0f;
    platform::Ref<GameController> _gameController;

    OnStepEvent StepInstructionsStart;
    OnStepInstructionPlay StepInstructionsPlay;
    // The step's last instruction has played: the step is ready.
    OnStepEvent StepInstructionsEnd;
    OnTriggerMessageEvent TriggerMessageInstructionsStart;
    OnTriggerMessageInstructionPlay TriggerMessageInstructionsPlay;
    OnTriggerMessageEvent TriggerMessageInstructionsEnd;
    OnTutorialEnd TutorialEnd;

    // From the first step, unless the tutorial or the game runs already or there is no asset with steps.
    void StartTutorial();
    // The player's action for the current step: on success the tutorial moves on past `jumpSteps` more
    // steps after the answer (−1 picks a random answer line); a failure counts once the step is ready.
    void PlayerActionPerformed(bool success, int32_t jumpSteps, int32_t messageIndex);
    // Plays one line at once and nothing after it; none is ignored.
    void PlayInstruction(SubtitledAudio* line);
    void PlayTriggerMessage(int32_t triggerMessageIndex);
    void PauseTutorial(bool paused);
    void StopTutorial();

    bool IsRunning() const { return m_IsRunning; }
    int32_t CurrentStepIndex() const { return m_CurrentStepIndex; }
    int32_t CurrentStepInstructionIndex() const { return m_CurrentStepInstructionIndex; }
    int32_t CurrentTriggerMessageIndex() const { return m_CurrentTriggerMessageIndex; }
    int32_t CurrentTriggerMessageInstructionIndex() const { return m_CurrentTriggerMessageInstructionIndex; }
    int32_t StepCount() const;
    // The loaded asset (this controller's own copy), or none.
    const std::shared_ptr<TutorialConfig>& Config() const { return _config; }
    bool ErrorAnswersOpen() const { return _playErrorMessage; }

protected:
    void Awake() override;

private:
    void GoToNextStep(int32_t jump);
    void PlayStepInstructions(int32_t run, int32_t step);
    void PlayNextStepInstruction(int32_t run);
    void PlayNextTriggerInstruction(int32_t run, int32_t message);
    void Play(SubtitledAudio* line, std::function<void()> completed);
    TutorialStep* CurrentStep();
    SubtitledAudioPlayer* VoicePlayer();

    bool m_IsRunning = false;
    int32_t m_CurrentStepIndex = -1;
    int32_t m_CurrentStepInstructionIndex = -1;
    int32_t m_CurrentTriggerMessageIndex = -1;
    int32_t m_CurrentTriggerMessageInstructionIndex = -1;
    // Counts the starts, so that a timer or a line of an earlier run does nothing in a later one.
    int32_t m_Run = 0;
    bool _playErrorMessage = true;
    std::shared_ptr<TutorialConfig> _config;
    platform::Ref<SubtitledAudioPlayer> _audioPlayer;
    // Message position → all its instructions played.
    std::map<int32_t, bool> _playedTriggerMessages;
};

}  // namespace Mindloft::MiniGames
