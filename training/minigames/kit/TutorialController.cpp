/*
 * Drives the tutorial as a chain of callbacks: entering a step leads, after an optional delay, to
 * its instructions, and the end of each line asks for the next until none is left and the step is
 * ready. The step then moves on by itself or waits for a successful player action, whose answer
 * line moves on when it ends. Step and line callbacks can fire after a stop or a restart, so they
 * check that the controller lives and that the run is still theirs. The config is kept between
 * runs, with its step flags cleared on stopping.
 */
#include "training/minigames/kit/TutorialController.h"

#include <utility>

#include "platform/text/EnumNames.h"
#include "training/minigames/EventSlot.h"
#include "training/minigames/GameController.h"
#include "training/platform/Waiter.h"
#include "training/platform/audio/SubtitledAudioPlayer.h"
#include "training/platform/localization/LocaleManager.h"

namespace Mindloft::MiniGames {

void TutorialController::Awake() {
    VoicePlayer();
}

// The player is searched for again on each use until one is found. The subtitle delay is copied at
// that moment, so changing _subtitleDelay afterwards does not reach a player already held.
SubtitledAudioPlayer* TutorialController::VoicePlayer() {
    if (!_audioPlayer) {
        if (SubtitledAudioPlayer* found = entity()->GetComponentInChildren<SubtitledAudioPlayer>(true)) {
            found->Delay = _subtitleDelay;
            _audioPlayer = platform::Ref<SubtitledAudioPlayer>(found);
        }
    }
    return _audioPlayer.Get();
}

int32_t TutorialController::StepCount() const {
    return _config ? static_cast<int32_t>(_config->_steps.size()) : 0;
}

// The index is -1 while the tutorial is stopped, so null also means that no step is active.
TutorialStep* TutorialController::CurrentStep() {
    if (!_config || m_CurrentStepIndex < 0 || m_CurrentStepIndex >= StepCount()) {
        return nullptr;
    }
    return &_config->_steps[static_cast<size_t>(m_CurrentStepIndex)];
}

void TutorialController::StartTutorial() {
    if (m_IsRunning || (_gameController && _gameController->Started())) {
        return;
    }
    // A cooldown cancelled with the game's timers would otherwise keep error answers off for good.
    _playErrorMessage = true;
    // Loaded on the first start and kept for later ones; after a failed load the next start tries
    // again.
    if (!_config) {
        _config = TutorialConfig::ToInstance(platform::EnumToString(_gameType),
                                             Localization::LocaleManager::Current());
    }
    if (StepCount() == 0) {
        return;
    }
    m_IsRunning = true;
    ++m_Run;
    _playedTriggerMessages.clear();
    GoToNextStep(0);
}

void TutorialController::GoToNextStep(int32_t jump) {
    if (!m_IsRunning) {
        return;
    }
    // From the stopped index -1 a jump of 0 gives step 0; from index 1 a jump of 1 gives 3,
    // passing over one step.
    m_CurrentStepIndex += 1 + jump;
    // A jump past the last step ends the tutorial as reaching the end does.
    if (m_CurrentStepIndex >= StepCount()) {
        // Raised before the stop, so the handler still sees the tutorial running, with the index
        // at or beyond StepCount().
        Raise(TutorialEnd, this);
        StopTutorial();
        return;
    }
    const float delay = CurrentStep()->_initialDelay;
    if (delay <= 0.0f) {
        PlayStepInstructions(m_Run, m_CurrentStepIndex);
        return;
    }
    platform::Ref<TutorialController> self(this);
    tessel::Waiter::GetInstance()->Wait(delay,
                                        [self, run = m_Run, step = m_CurrentStepIndex](tessel::Waiter*) {
                                            if (self) {
                                                self->PlayStepInstructions(run, step);
                                            }
                                        });
}

void TutorialController::PlayStepInstructions(int32_t run, int32_t step) {
    // The step is compared too, because a success during the delay may already have led to another
    // step of the same run.
    if (!m_IsRunning || run != m_Run || step != m_CurrentStepIndex) {
        return;
    }
    // PlayNextStepInstruction counts up before it looks up a line, so -1 makes it begin at 0.
    m_CurrentStepInstructionIndex = -1;
    Raise(StepInstructionsStart, this, *CurrentStep());
    PlayNextStepInstruction(run);
}

void TutorialController::PlayNextStepInstruction(int32_t run) {
    if (!m_IsRunning || run != m_Run) {
        return;
    }
    TutorialStep& step = *CurrentStep();
    // With two instructions, indexes 0 and 1 play, and index 2 finds no line and falls through to
    // the ready state below.
    ++m_CurrentStepInstructionIndex;
    if (SubtitledAudio* line =
            _config->GetStepInstruction(m_CurrentStepIndex, m_CurrentStepInstructionIndex)) {
        Raise(StepInstructionsPlay, this, step, m_CurrentStepInstructionIndex);
        platform::Ref<TutorialController> self(this);
        Play(line, [self, run] {
            if (self) {
                self->PlayNextStepInstruction(run);
            }
        });
        return;
    }
    // Set before the event, so a handler already sees the step as ready.
    step.IsReady = true;
    Raise(StepInstructionsEnd, this, step);
    if (step._skipAutomatically) {
        GoToNextStep(0);
    }
}

void TutorialController::PlayerActionPerformed(bool success, int32_t jumpSteps, int32_t messageIndex) {
    TutorialStep* step = CurrentStep();
    // A completed step takes no more actions, so a second success while the answer plays cannot
    // move the tutorial on twice.
    if (!step || step->IsCompleted) {
        return;
    }
    // Failures count only once the step's instructions have played; a success counts at any time.
    if (!step->IsReady && !success) {
        return;
    }
    if (!success && !_playErrorMessage) {
        return;
    }
    if (success) {
        step->IsCompleted = true;
    }
    const TutorialAudioType kind = success ? TutorialAudioType::Success : TutorialAudioType::Error;
    SubtitledAudio* line = _config->GetAudio(m_CurrentStepIndex, kind, messageIndex);
    // Without a line there is no end to wait for: a success moves on at once, and a failure passes
    // without starting a cooldown.
    if (!line) {
        if (success) {
            GoToNextStep(jumpSteps);
        }
        return;
    }
    platform::Ref<TutorialController> self(this);
    if (success) {
        Play(line, [self, jumpSteps, run = m_Run] {
            // After a plain stop GoToNextStep returns by itself; the run number covers a stop
            // followed by a new start while this callback is pending.
            if (self && self->m_Run == run) {
                self->GoToNextStep(jumpSteps);
            }
        });
        return;
    }
    Play(line, nullptr);
    _playErrorMessage = false;
    // Counted from the start of the answer, not its end: with 3 seconds and a one-second line,
    // about two silent seconds remain.
    tessel::Waiter::GetInstance()->Wait(_config->_errorCooldownTime, [self](tessel::Waiter*) {
        if (self) {
            self->_playErrorMessage = true;
        }
    });
}

void TutorialController::PlayInstruction(SubtitledAudio* line) {
    if (line) {
        Play(line, nullptr);
    }
}

void TutorialController::PlayTriggerMessage(int32_t triggerMessageIndex) {
    if (!m_IsRunning || !_config || triggerMessageIndex < 0 ||
        triggerMessageIndex >= static_cast<int32_t>(_config->_triggerMessages.size())) {
        return;
    }
    TutorialTriggerMessage& message = _config->_triggerMessages[static_cast<size_t>(triggerMessageIndex)];
    if (_playedTriggerMessages.contains(triggerMessageIndex) && !message._shouldRepeat) {
        return;
    }
    TutorialStep* step = CurrentStep();
    if (!step || !step->IsReady) {
        return;
    }
    m_CurrentTriggerMessageIndex = triggerMessageIndex;
    // Entered when the message starts, so one that is cut short also counts as played and needs
    // _shouldRepeat to be heard again in this run. A repeat leaves an existing entry as it is.
    _playedTriggerMessages.try_emplace(triggerMessageIndex, false);
    m_CurrentTriggerMessageInstructionIndex = -1;
    Raise(TriggerMessageInstructionsStart, this, message);
    PlayNextTriggerInstruction(m_Run, triggerMessageIndex);
}

void TutorialController::PlayNextTriggerInstruction(int32_t run, int32_t index) {
    if (!m_IsRunning || run != m_Run) {
        return;
    }
    TutorialTriggerMessage& message = _config->_triggerMessages[static_cast<size_t>(index)];
    // The walk is the same as for step instructions: the first index without a line ends the
    // message.
    ++m_CurrentTriggerMessageInstructionIndex;
    if (SubtitledAudio* line =
            _config->GetTriggerMessageInstruction(index, m_CurrentTriggerMessageInstructionIndex)) {
        Raise(TriggerMessageInstructionsPlay, this, message, m_CurrentTriggerMessageInstructionIndex);
        platform::Ref<TutorialController> self(this);
        Play(line, [self, run, index] {
            if (self) {
                self->PlayNextTriggerInstruction(run, index);
            }
        });
        return;
    }
    message.IsCompleted = true;
    _playedTriggerMessages[index] = true;
    Raise(TriggerMessageInstructionsEnd, this, message);
}

void TutorialController::Play(SubtitledAudio* line, std::function<void()> completed) {
    SubtitledAudioPlayer* player = VoicePlayer();
    if (!player) {
        // Nothing can be heard: the line counts as played.
        if (completed) {
            completed();
        }
        return;
    }
    player->Play(line, std::move(completed));
}

void TutorialController::PauseTutorial(bool paused) {
    if (SubtitledAudioPlayer* player = VoicePlayer()) {
        player->Pause(paused);
    }
}

// Raises no TutorialEnd; only GoToNextStep does, so a stop from outside is silent. The run number
// and the error gate stay as they are, and StartTutorial deals with both.
void TutorialController::StopTutorial() {
    m_IsRunning = false;
    m_CurrentStepIndex = -1;
    m_CurrentStepInstructionIndex = 0;
    if (_config) {
        // The same config serves the next start, where a leftover IsCompleted would make the step
        // ignore the player.
        for (TutorialStep& step : _config->_steps) {
            step.IsReady = false;
            step.IsCompleted = false;
        }
    }
    if (SubtitledAudioPlayer* player = VoicePlayer()) {
        player->Reset();
    }
}

}  // namespace Mindloft::MiniGames
