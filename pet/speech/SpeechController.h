#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace platform {
class CloudSpeechClient;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace platform

namespace tessel {

class PlayerSpeechProcessor;

// The record button of the pet's panel in the headset: a press releases the room's voice chat from
// the microphone and starts a recording of the cloud recogniser on the same object, which ends two
// seconds after the user stops speaking (or at a second press). The first transcript goes word by
// word to the speech processor, and the room's voice comes back.
class SpeechController : public platform::Behaviour {
public:
    static constexpr const char* kListeningText = "Listening...";
    static constexpr const char* kThinkingText = "Thinking...";
    static constexpr const char* kNotRecognizedText = "Could not recognize command...";
    static constexpr const char* kStoppedTalkingText = "Stopped talking detected";
    static constexpr const char* kMissingClientText =
        "SpeechController: the cloud speech client component is missing on its object";
    static constexpr const char* kStartLabel = "Start";
    static constexpr const char* kStopLabel = "Stop";
    static constexpr float kStartRecordDelay = 0.1f;
    static constexpr float kClearLogDelay = 2.0f;

    platform::Ref<platform::ui::Text> LogText;
    platform::Ref<platform::ui::Button> RecordButton;
    platform::Ref<platform::ui::Slider> Slider;
    float silenceDetectionDuration = 2.0f;
    float voiceSensitivity = 0.35f;
    platform::Ref<platform::ui::Text> buttonLabel;
    platform::Ref<platform::ui::Image> buttonIcon;
    platform::SpritePtr micIcon;
    platform::SpritePtr stopIcon;
    platform::SpritePtr computingIcon;

    bool recording = false;
    bool startedSpeaking = false;
    float currentSilenceDuration = 0.0f;

    void onRecordButtonClick();
    void StartRecord();
    void onRecordStart();
    void onRecordComplete();
    void onTranslateStart(const std::string& languageCode);
    void onTranslateComplete(const std::string& response);
    void ClearLogText();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetUiState(bool newRecordingState);
    void SetUiStateToWaiting();
    void ReleaseRoomVoice();
    void RestoreRoomVoice();
    void ShowIcon(const platform::SpritePtr& icon);
    void SetLog(const std::string& text);
    PlayerSpeechProcessor* SpeechProcessor();

    platform::Ref<platform::CloudSpeechClient> client;
    platform::Ref<PlayerSpeechProcessor> myPlayerSpeechProcessor;
    platform::EventToken recordStartToken = 0;
    platform::EventToken recordCompleteToken = 0;
    platform::EventToken translateStartToken = 0;
    platform::EventToken translateCompleteToken = 0;
    // The room's voice object was removed for a recording and has not been made again.
    bool voiceReleased = false;
    bool started = false;
};

}  // namespace tessel
