#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pet/entry/PetSeams.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/PerDevice.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/speech/SpeechInputScript.h"
#include "toolkit/audio/ShuffleBag.h"

namespace platform {
class OnDeviceSpeechRecognizer;
namespace ui {
class Button;
class Graphic;
}  // namespace ui
}  // namespace platform

namespace tessel {

class PlayerSpeechProcessor;

// A word the recogniser often mishears and what it should have been (one or more words).
struct SubstitutionString {
    std::string matchTo;
    std::string convertTo;
};

// One speech session, kept while nothing was understood.
struct SpeechSessionLogEntry {
    float StartTime = 0.0f;
    float EndTime = 0.0f;
    int32_t wordCount = 0;
    float Duration() const { return EndTime - StartTime; }
};

// Talking to the rabbit through the phone's own recogniser: each new word of its running result goes
// to the speech processor once, misheard words corrected on the way. A user who keeps failing gets a
// hint in the banner and a wiggling help button.
class SpeechToTextListener : public platform::Behaviour, public SpeechListenerView {
public:
    static constexpr const char* INITIAL_FRUSTRATION_MESSAGE =
        "Having trouble with the speech recognition? Tap the help button for some ideas.";
    static constexpr const char* kNoRecognizerText =
        "Sorry, but this device doesn't support speech recognition";
    static constexpr const char* kNoPermissionText =
        "Looks like we don\u2019t have permission to use speech recognition. Enable it in device Settings > "
        "Murmelhop.";
    static constexpr const char* kUnavailableText =
        "Hmmm....speech recognition is not available. Make sure you have an internet connection.";
    static constexpr const char* kErrorText =
        "Something went wrong with speech recognition. Please try again.";
    static constexpr const char* kRetryError = "NSLocalizedDescription = Retry";
    static constexpr float kForgetFailuresAfterSeconds = 120.0f;
    static constexpr float kWeightPerSecond = 0.25f;
    static constexpr float kWeightPerWord = 1.5f;
    static constexpr float kHintAboveWeight = 10.0f;

    platform::Ref<PlayerSpeechProcessor> myPlayerSpeechProcessor;
    std::vector<SubstitutionString> SubstitutionStrings;
    platform::Ref<platform::ui::Button> RecordingButton;
    platform::Ref<platform::ui::Graphic> RecordingIndicator;
    platform::Color RecordingColor{1.0f, 0.0f, 0.0f, 1.0f};
    platform::Color NotRecordingColor{1.0f, 1.0f, 1.0f, 1.0f};

    std::vector<SpeechSessionLogEntry> failedSpeechLog;
    std::map<std::string, int32_t> lastResultWordCounts;
    std::vector<std::map<std::string, int32_t>> wordCountsForSession;
    bool recognizedCommandInCurrentSession = false;
    bool hasSeenInitialMessage = false;
    bool hasHadFirstVoiceSessionThisAppSession = false;

    // True from a session's start to its stop, on this device.
    static inline platform::PerDevice<bool> playerIsSpeaking{false};
    bool PlayerIsSpeaking() const override { return *playerIsSpeaking; }

    void StartRecording();
    void StopRecording();
    // The correction of the word, or the word itself; with `report`, a correction is a usage event.
    std::string SubstituteWord(const std::string& word, bool report) const;
    static constexpr const char* kSubstitutionsPath = "Pet/SpeechSubstitutions.json";
    // The corrections of a JSON object whose "substitutions" list holds {"matchTo", "convertTo"}
    // pairs; entries without both are left out. None for text that is not such JSON.
    static std::vector<SubstitutionString> SubstitutionsFromJson(std::string_view text);
    // The shipped corrections.
    static std::vector<SubstitutionString> ShippedSubstitutions();

    // The later hints, shared by every listener.
    static Kettleforge::ShuffleBag<std::string>& randomFrustrationMessageBag();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnError(const std::string& error);
    virtual void OnPartialResults(const std::string& result);
    virtual void OnFinalResults(const std::string& result);

    platform::OnDeviceSpeechRecognizer& Recognizer() const;
    bool RecognizerExists() const;
    void SetIndicator(const platform::Color& color);
    void ShowBanner(const std::string& text);
    // A session's start without its log entry or event: listening goes on.
    void StartRecognizer();

private:
    void HandleAuthorization(platform::SpeechAuthorization status);
    void HandleAvailability(bool available);
    void ParseSpeechResult(const std::string& result, bool isPartial);
    void DealWithUserFrustration();
    PlayerSpeechProcessor* SpeechProcessor();
    void SetButtonInteractable(bool interactable);

    SeamInstall<SpeechListenerView> m_Install{*this};
    bool handlersRegistered = false;
    platform::EventToken authorizationToken = 0;
    platform::EventToken availabilityToken = 0;
    platform::EventToken errorToken = 0;
    platform::EventToken startErrorToken = 0;
    platform::EventToken finalToken = 0;
    platform::EventToken partialToken = 0;
};

}  // namespace tessel
