/*
 * Turns the running results of the device's speech recogniser into single-word calls to the speech
 * processor, and answers repeated failures with hints. OnEnable hooks the recogniser's events and
 * Start asks for access, whose answer enables the record button. StartRecording opens an entry in
 * failedSpeechLog; partial and final results then both pass through ParseSpeechResult, which
 * compares word counts with the earlier results to find a new last word. A final result resets
 * those counts and either clears the log, when something was understood, or completes the entry
 * and lets DealWithUserFrustration weigh the log.
 */
#include "pet/speech/SpeechToTextListener.h"

#include <cmath>
#include <optional>

#include "pet/entry/ExperienceStats.h"
#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/speech/PlayerSpeechProcessor.h"
#include "pet/speech/SpokenText.h"
#include "platform/core/Clock.h"
#include "platform/core/Entity.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/speech/OnDeviceSpeechRecognizer.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "toolkit/data/StatsReporter.h"

namespace tessel {
namespace {

float ListenerNow() {
    return static_cast<float>(platform::Time::Now());
}

}  // namespace

Kettleforge::ShuffleBag<std::string>& SpeechToTextListener::randomFrustrationMessageBag() {
    // Built on the first call and kept until the program ends, so a new listener goes on with the
    // same bag instead of refilling it.
    static Kettleforge::ShuffleBag<std::string> bag = [] {
        Kettleforge::ShuffleBag<std::string> made;
        made.Add("Sorry, we're having trouble understanding you. Try a simple command like \"Jump\"");
        made.Add("Background noise can cause problems. Using a headset can sometimes help.");
        made.Add(
            "Looks like the speech recognition didn't hear any commands. Tap the help button for "
            "suggestions.");
        return made;
    }();
    return bag;
}

std::vector<SubstitutionString> SpeechToTextListener::SubstitutionsFromJson(std::string_view text) {
    std::vector<SubstitutionString> substitutions;
    std::optional<platform::json::Json> parsed = platform::json::Parse(text);
    // The order matters: the parse result is tested before it is dereferenced, and the key is
    // looked up only in an object.
    if (!parsed || !parsed->is_object() || !parsed->contains("substitutions") ||
        !(*parsed)["substitutions"].is_array()) {
        return substitutions;
    }
    for (const platform::json::Json& entry : (*parsed)["substitutions"]) {
        // Both fields must be strings before get is called, so a number as "matchTo" skips that
        // entry and the loop goes on with the next.
        if (entry.is_object() && entry.contains("matchTo") && entry["matchTo"].is_string() &&
            entry.contains("convertTo") && entry["convertTo"].is_string()) {
            substitutions.push_back(
                {entry["matchTo"].get<std::string>(), entry["convertTo"].get<std::string>()});
        }
    }
    return substitutions;
}

std::vector<SubstitutionString> SpeechToTextListener::ShippedSubstitutions() {
    std::optional<std::string> text = platform::Resources::LoadText(kSubstitutionsPath);
    // A file that can't be loaded gives the same empty list as one with bad JSON; words then pass
    // through uncorrected.
    return text ? SubstitutionsFromJson(*text) : std::vector<SubstitutionString>{};
}

// --- lifecycle ---

void SpeechToTextListener::Awake() {
    Seam<SpeechListenerView>::Set(m_Install, *this);
}

void SpeechToTextListener::Start() {
    // An indicator that is already set is kept; otherwise the image on the button's own entity
    // serves.
    if (!RecordingIndicator) {
        if (platform::ui::Button* button = RecordingButton.Get()) {
            RecordingIndicator = button->GetComponent<platform::ui::Image>();
        }
    }
    // Disabled before access is requested, so an answer that enables the button is not overwritten
    // here. Without a recogniser no request is made and the button stays off.
    SetButtonInteractable(false);
    if (RecognizerExists()) {
        Recognizer().RequestAccess();
    } else {
        ShowBanner(kNoRecognizerText);
    }
}

void SpeechToTextListener::OnEnable() {
    // The flag keeps a second enable from adding every handler twice, which would process each
    // result twice.
    if (!RecognizerExists() || handlersRegistered) {
        return;
    }
    handlersRegistered = true;
    platform::OnDeviceSpeechRecognizer& recognizer = Recognizer();
    // Each lambda holds a raw this, so every token is kept for OnDisable to take the handler off
    // again.
    authorizationToken = recognizer.OnAuthorizationFetched.Add(
        [this](platform::SpeechAuthorization status) { HandleAuthorization(status); }, this);
    availabilityToken =
        recognizer.OnAvailabilityChanged.Add([this](bool available) { HandleAvailability(available); }, this);
    errorToken =
        recognizer.OnErrorDuringRecording.Add([this](const std::string& error) { OnError(error); }, this);
    startErrorToken =
        recognizer.OnErrorOnStartRecording.Add([this](const std::string& error) { OnError(error); }, this);
    finalToken =
        recognizer.OnFinalResults.Add([this](const std::string& result) { OnFinalResults(result); }, this);
    partialToken = recognizer.OnPartialResults.Add(
        [this](const std::string& result) { OnPartialResults(result); }, this);
}

void SpeechToTextListener::OnDisable() {
    // Goes by the flag and not by RecognizerExists, so the removal matches what OnEnable really
    // added.
    if (!handlersRegistered) {
        return;
    }
    handlersRegistered = false;
    platform::OnDeviceSpeechRecognizer& recognizer = Recognizer();
    recognizer.OnAuthorizationFetched.Remove(authorizationToken);
    recognizer.OnAvailabilityChanged.Remove(availabilityToken);
    recognizer.OnErrorDuringRecording.Remove(errorToken);
    recognizer.OnErrorOnStartRecording.Remove(startErrorToken);
    recognizer.OnFinalResults.Remove(finalToken);
    recognizer.OnPartialResults.Remove(partialToken);
}

// --- the recogniser ---

platform::OnDeviceSpeechRecognizer& SpeechToTextListener::Recognizer() const {
    return platform::OnDeviceSpeechRecognizer::Current();
}

bool SpeechToTextListener::RecognizerExists() const {
    return Recognizer().ExistsOnDevice();
}

void SpeechToTextListener::HandleAuthorization(platform::SpeechAuthorization status) {
    const bool authorized = status == platform::SpeechAuthorization::Authorized;
    SetButtonInteractable(authorized);
    if (!authorized) {
        ShowBanner(kNoPermissionText);
    }
}

void SpeechToTextListener::HandleAvailability(bool available) {
    SetButtonInteractable(available);
    SetIndicator(NotRecordingColor);
    if (!available) {
        ShowBanner(kUnavailableText);
    }
}

void SpeechToTextListener::OnError(const std::string& error) {
    // Comes before the retry test, so playerIsSpeaking is reset for a retry error as well.
    StopRecording();
    // A substring match, since the phrase can sit inside a longer error text. The session's entry
    // stays in the log with zero words, which DealWithUserFrustration drops before weighing.
    if (error.find(kRetryError) != std::string::npos) {
        return;
    }
    ShowBanner(kErrorText);
    SetIndicator(NotRecordingColor);
    // The last entry is the one StartRecording pushed; dropping it keeps a recogniser failure from
    // counting as the user's. The log can be empty here, because an understood result or a shown
    // hint clears it.
    if (!failedSpeechLog.empty()) {
        failedSpeechLog.pop_back();
    }
    Kettleforge::StatsReporter::CustomEvent("Speech Recognition Error",
                                            platform::AnalyticsParameters{{"Error", error}});
}

void SpeechToTextListener::OnPartialResults(const std::string& result) {
    ParseSpeechResult(result, true);
}

void SpeechToTextListener::OnFinalResults(const std::string& result) {
    ParseSpeechResult(result, false);
    ExperienceStats::Report("Finished Speaking", {{"Session Text", result}});
}

void SpeechToTextListener::StartRecognizer() {
    platform::OnDeviceSpeechRecognizer& recognizer = Recognizer();
    if (!recognizer.IsRecording()) {
        recognizer.StartRecording(true);
    }
}

void SpeechToTextListener::StartRecording() {
    StartRecognizer();
    // EndTime and wordCount stay zero until a final result fills them in. Duration() is
    // meaningless before that: a start at 50 gives -50.
    failedSpeechLog.push_back({ListenerNow(), 0.0f, 0});
    OnPlayerStartedSpeechSession->Invoke();
    *playerIsSpeaking = true;
}

void SpeechToTextListener::StopRecording() {
    Recognizer().StopIfRecording();
    *playerIsSpeaking = false;
}

// --- words ---

std::string SpeechToTextListener::SubstituteWord(const std::string& word, bool report) const {
    // Both sides are lowered, so "HIP" matches an entry "Hip". The first match wins when entries
    // repeat, and an unmatched word comes back in its own case.
    const std::string lowered = platform::text::ToLowerInvariant(word);
    for (const SubstitutionString& substitution : SubstitutionStrings) {
        if (platform::text::ToLowerInvariant(substitution.matchTo) == lowered) {
            if (report) {
                ExperienceStats::Report("Substituted Word",
                                        {{"Word", word}, {"Word Substituted", substitution.convertTo}});
            }
            return substitution.convertTo;
        }
    }
    return word;
}

void SpeechToTextListener::ParseSpeechResult(const std::string& result, bool isPartial) {
    std::vector<std::string> words;
    // A correction may hold several words, so it is split again: "hip" corrected to "hop grow"
    // adds two words, and "grow" becomes the candidate.
    for (const std::string& piece : SpokenText::SplitAtSpaces(result)) {
        for (std::string& word : SpokenText::SplitAtSpaces(SubstituteWord(piece, false))) {
            words.push_back(std::move(word));
        }
    }
    std::map<std::string, int32_t> counts;
    for (const std::string& word : words) {
        ++counts[platform::text::ToLowerInvariant(word)];
    }
    const std::string& candidate = words.back();
    const int32_t current = counts[platform::text::ToLowerInvariant(candidate)];
    bool isNew = true;
    // Running results repeat what was heard before, so the last word is new only if it occurs more
    // often than in each earlier result. "hop" then "hop hop" gives 2 against 1 and is sent;
    // another "hop hop" gives 2 against 2 and is not.
    for (const std::map<std::string, int32_t>& earlier : wordCountsForSession) {
        auto found = earlier.find(platform::text::ToLowerInvariant(candidate));
        if ((found == earlier.end() ? 0 : found->second) >= current) {
            isNew = false;
            break;
        }
    }
    bool understood = false;
    if (isNew) {
        const size_t last = words.size() - 1;
        const std::string lastTwo = SpokenText::LastTwoWords(words, last);
        PlayerSpeechProcessor* processor = SpeechProcessor();
        understood = processor && processor->ProcessSpeech(candidate, lastTwo);
    }
    // Copied first, because the next line moves counts away.
    lastResultWordCounts = counts;
    wordCountsForSession.push_back(std::move(counts));
    // Accumulates over the session: a word understood in a partial result is not new in the final
    // one, yet the session must still count as understood.
    recognizedCommandInCurrentSession |= understood;
    if (isPartial) {
        return;
    }
    if (recognizedCommandInCurrentSession) {
        failedSpeechLog.clear();
    } else {
        if (!failedSpeechLog.empty()) {
            // Words are added and the end time is moved on, so an entry that sees several final
            // results covers them all.
            SpeechSessionLogEntry& entry = failedSpeechLog.back();
            entry.EndTime = ListenerNow();
            for (const auto& [word, count] : lastResultWordCounts) {
                entry.wordCount += count;
            }
        }
        QuibblyRabbit::QuorvelIfMine();
        DealWithUserFrustration();
    }
    // Without this reset, a word said again after the final result would look old and never be
    // sent.
    recognizedCommandInCurrentSession = false;
    lastResultWordCounts.clear();
    wordCountsForSession.clear();
}

// --- helping a user who struggles ---

void SpeechToTextListener::DealWithUserFrustration() {
    // The first failure shows no hint, but its entry stays in the log and can still add weight to
    // a later one.
    if (!hasHadFirstVoiceSessionThisAppSession) {
        hasHadFirstVoiceSessionThisAppSession = true;
        return;
    }
    const float now = ListenerNow();
    std::erase_if(failedSpeechLog, [now](const SpeechSessionLogEntry& entry) {
        return entry.wordCount == 0 || now - entry.EndTime > kForgetFailuresAfterSeconds;
    });
    float weight = 0.0f;
    for (const SpeechSessionLogEntry& entry : failedSpeechLog) {
        // The time part is rounded up for each entry. A session of 15.5 s with 4 words gives
        // 3.875, rounded to 4, plus 6, so 10, which is not above the limit.
        weight += std::ceil(entry.Duration() * kWeightPerSecond) +
                  static_cast<float>(entry.wordCount) * kWeightPerWord;
    }
    if (weight <= kHintAboveWeight) {
        return;
    }
    if (hasSeenInitialMessage) {
        ShowBanner(randomFrustrationMessageBag().Pick());
    } else {
        hasSeenInitialMessage = true;
        ShowBanner(INITIAL_FRUSTRATION_MESSAGE);
    }
    // Cleared so that the next hint needs new failures and does not follow from the ones just
    // answered.
    failedSpeechLog.clear();
    Seam<HelpToggleView>::Get().GetAttention();
}

// --- what the user sees ---

void SpeechToTextListener::SetIndicator(const platform::Color& color) {
    if (platform::ui::Graphic* indicator = RecordingIndicator.Get()) {
        indicator->SetColor(color);
    }
}

void SpeechToTextListener::ShowBanner(const std::string& text) {
    platform::Log::Info("[Speech] banner: " + text);
    Seam<MessageBannerView>::Get().ShowMessage({text, true, true, false});
}

void SpeechToTextListener::SetButtonInteractable(bool interactable) {
    if (platform::ui::Button* button = RecordingButton.Get()) {
        button->SetInteractable(interactable);
    }
}

PlayerSpeechProcessor* SpeechToTextListener::SpeechProcessor() {
    // The processor is looked up once and kept; while none is found, each call tries again and may
    // return null.
    if (!myPlayerSpeechProcessor) {
        myPlayerSpeechProcessor = PlayerSpeechProcessor::OfThisDevice();
    }
    return myPlayerSpeechProcessor.Get();
}

}  // namespace tessel
