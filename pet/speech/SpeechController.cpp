/*
 * Turns clicks on one button into a recording cycle that the recogniser's own events drive. A
 * click schedules a start or asks for a stop, but the recording flag changes in SetUiState, which
 * the start and complete handlers call. While the flag is set, Update watches the voice level and
 * ends the cycle through the same click handler once the user falls silent. The answer then
 * arrives through the translate handlers, is shown and passed on. OnDisable and OnDestroy can cut
 * in at any stage, so they undo a pending start, a running recording and a released room voice.
 */
#include "pet/speech/SpeechController.h"

#include <vector>

#include "pet/speech/PlayerSpeechProcessor.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/log/Log.h"
#include "platform/speech/CloudSpeechClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel {
namespace {

// Keys that tie an Invoke to its CancelInvoke; both sides must use the same constant or the
// pending call is not found.
constexpr const char* kStartRecordCall = "StartRecord";
constexpr const char* kClearLogTextCall = "ClearLogText";

// May be null, as outside a room, so callers test the result.
MultiplayerPhotonOculusController* RoomController() {
    return MultiplayerPhotonOculusController::Instance();
}

}  // namespace

void SpeechController::Start() {
    // OnDisable does nothing until this is set.
    started = true;
    client = GetComponent<platform::CloudSpeechClient>();
    if (platform::CloudSpeechClient* found = client.Get()) {
        // The handlers capture this, so the tokens are kept for OnDestroy to take off exactly
        // these four and leave other listeners in place.
        recordStartToken = found->OnRecordStart.Add([this] { onRecordStart(); }, this);
        recordCompleteToken = found->OnRecordComplete.Add([this] { onRecordComplete(); }, this);
        translateStartToken = found->OnTranslateStart.Add(
            [this](const std::string& language) { onTranslateStart(language); }, this);
        translateCompleteToken = found->OnTranslateComplete.Add(
            [this](const std::string& response) { onTranslateComplete(response); }, this);
    } else {
        platform::Log::Error(kMissingClientText);
    }
    if (platform::ui::Button* button = RecordButton.Get()) {
        button->onClick.Add([this] { onRecordButtonClick(); }, this);
    }
    SetLog("");
}

// --- the button ---

void SpeechController::onRecordButtonClick() {
    // A click during the delay replaces the pending start: clicks at 0 and 0.05 s give one start
    // at about 0.15 s.
    CancelInvoke(kStartRecordCall);
    platform::CloudSpeechClient* recognizer = client.Get();
    if (!recognizer) {
        // Without a recorder the room's voice stays as it is.
        platform::Log::Error(kMissingClientText);
        return;
    }
    // Still false while a start is pending, so a click then takes the start path. The voice is not
    // restored here but in onRecordComplete.
    if (recording) {
        recognizer->StopRecording();
        return;
    }
    // The voice goes first and the recorder follows after the delay, so that the microphone is
    // free when recording begins.
    ReleaseRoomVoice();
    Invoke(kStartRecordCall, kStartRecordDelay, [this] { StartRecord(); });
}

void SpeechController::StartRecord() {
    // Drops a pending timer when this is called directly, which would otherwise start a second
    // time.
    CancelInvoke(kStartRecordCall);
    if (platform::CloudSpeechClient* recognizer = client.Get()) {
        recognizer->StartRecording();
    }
}

void SpeechController::ReleaseRoomVoice() {
    if (MultiplayerPhotonOculusController* room = RoomController()) {
        room->DestroyLocalVoice();
        // Set only when there was a room to release from, so OnDisable has nothing to restore
        // outside one.
        voiceReleased = true;
    }
}

void SpeechController::RestoreRoomVoice() {
    if (MultiplayerPhotonOculusController* room = RoomController()) {
        room->RecreateVoiceRecorder();
    }
    voiceReleased = false;
}

// --- listening for the end of speech ---

void SpeechController::Update() {
    if (!recording) {
        return;
    }
    platform::CloudSpeechClient* recognizer = client.Get();
    const int32_t level = recognizer ? recognizer->VoiceLevel() : 0;
    if (platform::ui::Slider* meter = Slider.Get()) {
        meter->SetValue(static_cast<float>(level));
    }
    // The comparison is strict: with 0.35 the threshold is 35, so a level of 35 is silence and 36
    // is speech.
    const bool speaking = voiceSensitivity * 100.0f < static_cast<float>(level);
    // The countdown does not run before the first speech, so the user may wait as long as they
    // like before talking.
    if (!startedSpeaking) {
        if (speaking) {
            startedSpeaking = true;
            currentSilenceDuration = silenceDetectionDuration;
        }
        return;
    }
    if (speaking) {
        // Speech refills the whole duration, so separate short pauses do not add up.
        currentSilenceDuration = silenceDetectionDuration;
        return;
    }
    currentSilenceDuration -= static_cast<float>(platform::Time::DeltaTime());
    if (currentSilenceDuration <= 0.0f) {
        platform::Log::Info(kStoppedTalkingText);
        // The recording flag is set here, so this takes the stop branch.
        onRecordButtonClick();
    }
}

// --- the recogniser's notifications ---

void SpeechController::onRecordStart() {
    SetLog(kListeningText);
    // A clear left from the last answer would wipe the listening text: answer at 0 s, new
    // recording at 1.1 s, clear due at 2 s.
    CancelInvoke(kClearLogTextCall);
    SetUiState(true);
}

// Has to run before onTranslateStart, because SetUiState puts the mic icon back and would replace
// the computing icon.
void SpeechController::onRecordComplete() {
    RestoreRoomVoice();
    SetUiState(false);
}

void SpeechController::onTranslateStart(const std::string&) {
    if (platform::ui::Text* log = LogText.Get()) {
        log->SetText(log->GetText() + kThinkingText);
    }
    if (platform::ui::Button* button = RecordButton.Get()) {
        // Stays locked until the answer arrives or the panel is disabled.
        button->SetInteractable(false);
    }
    ShowIcon(computingIcon);
}

void SpeechController::onTranslateComplete(const std::string& response) {
    SetUiStateToWaiting();
    const platform::CloudSpeechResponse answer = platform::CloudSpeechResponse::FromText(response);
    if (answer.transcripts.empty()) {
        SetLog(kNotRecognizedText);
    } else {
        // Only the first transcript is used; without a processor it is still shown.
        const std::string& heard = answer.transcripts.front().text;
        SetLog(heard);
        if (PlayerSpeechProcessor* processor = SpeechProcessor()) {
            processor->ProcessEditorInput(heard);
        }
    }
    ShowIcon(micIcon);
    Invoke(kClearLogTextCall, kClearLogDelay, [this] { ClearLogText(); });
}

void SpeechController::ClearLogText() {
    SetLog("");
}

// --- what the panel shows ---

void SpeechController::SetUiState(bool newRecordingState) {
    recording = newRecordingState;
    // Each recording must hear speech anew before silence can end it.
    startedSpeaking = false;
    if (platform::ui::Slider* meter = Slider.Get()) {
        meter->entity()->SetActive(recording);
    }
    if (platform::ui::Text* label = buttonLabel.Get()) {
        label->SetText(recording ? kStopLabel : kStartLabel);
    }
    ShowIcon(recording ? stopIcon : micIcon);
}

void SpeechController::SetUiStateToWaiting() {
    ShowIcon(micIcon);
    if (platform::ui::Button* button = RecordButton.Get()) {
        button->SetInteractable(true);
    }
}

void SpeechController::ShowIcon(const platform::SpritePtr& icon) {
    // A missing icon leaves the current sprite in place.
    if (platform::ui::Image* image = buttonIcon.Get(); image && icon) {
        image->SetSprite(icon);
    }
}

void SpeechController::SetLog(const std::string& text) {
    if (platform::ui::Text* log = LogText.Get()) {
        log->SetText(text);
    }
}

PlayerSpeechProcessor* SpeechController::SpeechProcessor() {
    // Looked up on first use and again whenever the reference is empty.
    if (!myPlayerSpeechProcessor) {
        myPlayerSpeechProcessor = PlayerSpeechProcessor::OfThisDevice();
    }
    return myPlayerSpeechProcessor.Get();
}

// --- going away ---

// A recording or a pending start ends here, and the room's voice comes back if it was released.
void SpeechController::OnDisable() {
    if (!started) {
        return;
    }
    CancelInvoke(kStartRecordCall);
    platform::CloudSpeechClient* recognizer = client.Get();
    // The recogniser is asked too, since the flag follows its start event and not the call that
    // started it.
    if (recognizer && (recording || recognizer->IsRecording())) {
        recognizer->CancelAndCleanUp();
    }
    if (voiceReleased) {
        RestoreRoomVoice();
    }
    SetUiState(false);
    // Unlocks the button if the panel is disabled while an answer is awaited.
    SetUiStateToWaiting();
}

void SpeechController::OnDestroy() {
    CancelInvoke();
    // The client and the button can outlive this component, so handlers that capture it must come
    // off now.
    if (platform::CloudSpeechClient* recognizer = client.Get()) {
        recognizer->OnRecordStart.Remove(recordStartToken);
        recognizer->OnRecordComplete.Remove(recordCompleteToken);
        recognizer->OnTranslateStart.Remove(translateStartToken);
        recognizer->OnTranslateComplete.Remove(translateCompleteToken);
    }
    if (platform::ui::Button* button = RecordButton.Get()) {
        button->onClick.Clear();
    }
    if (MultiplayerPhotonOculusController* room = RoomController()) {
        room->RecreateVoiceRecorder();
    }
}

}  // namespace tessel
