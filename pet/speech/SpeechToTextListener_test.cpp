/*
 * Drives the speech listeners through a simulated device: scripted recogniser items go in, and
 * what comes out is read from recorders for the words, banners, help button and usage events.
 * PhoneSpeechTest builds the device and the speech processor, Make adds a listener with its button
 * and image, and Hear queues an item and steps a frame so that it is delivered. The first tests
 * cover the base listener's word detection, corrections, hints and errors; the later ones cover
 * push to talk, toggle to talk, the mode switch and the ways to enter words without a recogniser.
 * Time moves only when a test advances the device.
 */
#include "pet/speech/SpeechToTextListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/speech/EditorWordSpawn.h"
#include "pet/speech/ExecuteVoiceCommandOnClick.h"
#include "pet/speech/PlayerSpeechProcessor.h"
#include "pet/speech/PushToTalk.h"
#include "pet/speech/ToggleSpeechToTextMode.h"
#include "pet/speech/ToggleToTalk.h"
#include "pet/speech/UiButtonCommand.h"
#include "pet/ui/HideDropdownButton.h"
#include "platform/analytics/UsageAnalytics.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/events/PointerEventData.h"
#include "platform/speech/OnDeviceSpeechRecognizer.h"
#include "platform/testing/TempDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "toolkit/data/LocalData.h"

namespace tessel {
namespace {

using platform::OnDeviceSpeechItem;
using platform::SpeechInputScript;

// Understands the words it is given and writes down every word it hears.
class UnderstandingInterpreter : public platform::Behaviour, public ISpeechInterpreter {
public:
    // Empty unless a test fills it, so by default each word counts as not understood and a session
    // that ends in a final result is a failed one.
    std::set<std::string> understood;
    std::vector<std::pair<std::string, std::string>> heard;
    void ProcessingStarted() override {}
    SpeechProcessorResult ProcessSpeech(const std::string& lastWord,
                                        const std::string& lastTwoWords) override {
        heard.emplace_back(lastWord, lastTwoWords);
        // The match is exact and case-sensitive, on the last word alone; the pair of words is
        // recorded but has no say in the answer.
        return {SpeechProcessorState::Unknown, understood.count(lastWord) > 0};
    }
    void ProcessingStopped() override {}
    SpeechProcessorState AssociatedState() const override { return SpeechProcessorState::Playing; }
    bool IsReserverd(const std::string&, const std::string&) override { return false; }
};

struct BannerRecorder : MessageBannerView {
    std::vector<Message> shown;
    void ShowMessage(const Message& message) override { shown.push_back(message); }
};

struct HelpRecorder : HelpToggleView {
    int attention = 0;
    void GetAttention() override { ++attention; }
};

// One simulated device per test, with the seams replaced by recorders and counters on two events.
// The button and indicator fields point at what the latest Make created, so a test with two
// listeners has to reach the first through its own pointer.
class PhoneSpeechTest : public ::testing::Test {
protected:
    PhoneSpeechTest() : device(Options()) {
        Seam<MessageBannerView>::Set(banner);
        Seam<HelpToggleView>::Set(help);
        platform::Entity* speech = platform::Entity::Create("PlayerSpeechProcessor");
        // Kept inactive until the processor and the interpreter are both attached, so neither
        // becomes active without the other.
        speech->SetActive(false);
        speech->AddComponent<PlayerSpeechProcessor>();
        words = speech->AddComponent<UnderstandingInterpreter>();
        speech->SetActive(true);
        chatterToken = QuibblyRabbit::OnQuorvelIfMyRabbit->Add([this] { ++chatters; });
        sessionToken = SpeechListenerView::OnPlayerStartedSpeechSession->Add([this] { ++sessions; });
        device.StepFrames(1);
    }
    ~PhoneSpeechTest() override {
        // The handlers capture this, so they are taken off before the fixture's members go. The
        // device is still alive here, as members are destroyed after this body.
        QuibblyRabbit::OnQuorvelIfMyRabbit->Remove(chatterToken);
        SpeechListenerView::OnPlayerStartedSpeechSession->Remove(sessionToken);
    }
    platform::Device::Options Options() {
        platform::Device::Options options;
        // Reads folder, which must therefore be constructed before device; the declaration order
        // below sees to that.
        options.dataDir = folder.Path();
        options.writeLogFile = false;
        return options;
    }
    template <typename L>
    L* Make(std::vector<SubstitutionString> substitutions = {}) {
        platform::Entity* object = platform::Entity::Create("Talk");
        // The listener's button and corrections are set while the entity is inactive, so Start
        // already finds them. RecordingIndicator is left unset on purpose of the lookup in Start,
        // which takes the image from the button's entity.
        object->SetActive(false);
        button = object->AddComponent<platform::ui::Button>();
        indicator = object->AddComponent<platform::ui::Image>();
        L* listener = object->AddComponent<L>();
        listener->RecordingButton = button;
        listener->SubstitutionStrings = std::move(substitutions);
        object->SetActive(true);
        // After these frames Start has run and the access answer has come in; a test can use the
        // button and start a session right away.
        device.StepFrames(2);
        return listener;
    }
    void Hear(OnDeviceSpeechItem::Kind kind, const std::string& text) {
        // Queuing alone delivers nothing to the listener; the frame step after it does, so the
        // effects can be checked as soon as this returns.
        SpeechInputScript::Current().QueueOnDevice({kind, text});
        device.StepFrames(1);
    }
    void Partial(const std::string& text) { Hear(OnDeviceSpeechItem::Kind::Partial, text); }
    void Final(const std::string& text) { Hear(OnDeviceSpeechItem::Kind::Final, text); }
    std::vector<std::string> BannerTexts() const {
        std::vector<std::string> texts;
        for (const auto& message : banner->shown) {
            texts.push_back(message.text);
        }
        return texts;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : platform::UsageAnalytics::Current().Events()) {
            names.push_back(event.name);
        }
        return names;
    }
    // A whole session heard and ended by a final result after `seconds`.
    void FailedSession(SpeechToTextListener& listener, const std::string& text, double seconds) {
        listener.StartRecording();
        device.Advance(seconds);
        // The final result must come before the stop and after the time has passed: it sets the
        // entry's EndTime and word count, on which the weight depends.
        Final(text);
        listener.StopRecording();
    }

    // Declared ahead of device, whose options need its path. Destruction runs in reverse, so the
    // scope ends first, then the device, and the folder goes last.
    platform::testing::TempDir folder{"pet-phone-speech"};
    platform::Device device;
    platform::DeviceScope scope{&device};
    std::shared_ptr<BannerRecorder> banner = std::make_shared<BannerRecorder>();
    std::shared_ptr<HelpRecorder> help = std::make_shared<HelpRecorder>();
    UnderstandingInterpreter* words = nullptr;
    platform::ui::Button* button = nullptr;
    platform::ui::Image* indicator = nullptr;
    int chatters = 0;
    int sessions = 0;
    platform::EventToken chatterToken = 0;
    platform::EventToken sessionToken = 0;
};

using Heard = std::vector<std::pair<std::string, std::string>>;

TEST_F(PhoneSpeechTest, GrowingResultsSendEachNewWordOnce_AnEqualFinalSendsNothing) {
    SpeechToTextListener* listener = Make<SpeechToTextListener>();
    EXPECT_TRUE(button->Interactable()) << "access granted";
    listener->StartRecording();
    EXPECT_TRUE(listener->PlayerIsSpeaking());
    EXPECT_TRUE(Seam<SpeechListenerView>::Get().PlayerIsSpeaking()) << "the facade and the rabbit read this";
    EXPECT_EQ(sessions, 1);
    Partial("hop");
    Partial("hop grow");
    Final("hop grow");
    // "grow" counts 1 against 0 in the earlier result and is sent with its neighbour. The final
    // result repeats that count, 1 against 1, so nothing more is heard.
    EXPECT_EQ(words->heard, (Heard{{"hop", "hop"}, {"grow", "hop grow"}}));
    listener->StopRecording();
    EXPECT_FALSE(listener->PlayerIsSpeaking());
}

TEST_F(PhoneSpeechTest, AWordHeardAgainInTheSessionIsSentAgain) {
    SpeechToTextListener* listener = Make<SpeechToTextListener>();
    listener->StartRecording();
    Partial("hop");
    Partial("hop hop");
    Partial("hop hop");
    // The second result holds "hop" twice against once before, so it is sent again. The third
    // equals the second and adds nothing.
    EXPECT_EQ(words->heard, (Heard{{"hop", "hop"}, {"hop", "hop hop"}}));
}

TEST_F(PhoneSpeechTest, SubstitutionsCorrectWords_TheLastWordOfASubstituteIsTheCandidate) {
    // The entry is written "Hip" while the results say "hip" and the call below says "HIP", which
    // covers case on both sides. "hip SHRIMP" becomes hop, grow, shrink, so the last two words are
    // "grow shrink" and not the words as spoken.
    SpeechToTextListener* listener = Make<SpeechToTextListener>({{"Hip", "hop grow"}, {"shrimp", "shrink"}});
    listener->StartRecording();
    Partial("hip");
    Partial("hip SHRIMP");
    Partial("hip SHRIMP carrots");
    EXPECT_EQ(words->heard,
              (Heard{{"grow", "hop grow"}, {"shrink", "grow shrink"}, {"carrots", "shrink carrots"}}));
    EXPECT_EQ(listener->SubstituteWord("HIP", false), "hop grow");
    EXPECT_TRUE(EventNames().empty()) << "the listener substitutes without reporting";
    EXPECT_EQ(listener->SubstituteWord("hip", true), "hop grow");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Substituted Word"}));
}

TEST_F(PhoneSpeechTest, TheShippedCorrectionsReadAndBadEntriesAreLeftOut) {
    const std::vector<SubstitutionString> shipped = SpeechToTextListener::ShippedSubstitutions();
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(shipped.front().matchTo, "hope");
    EXPECT_EQ(shipped.front().convertTo, "hop");
    // Of the three entries, the second has no "convertTo" and the third has a number for
    // "matchTo", so one correction is left.
    const std::vector<SubstitutionString> read = SpeechToTextListener::SubstitutionsFromJson(
        R"({"substitutions":[{"matchTo":"hope","convertTo":"hop"},{"matchTo":"x"},{"matchTo":3,"convertTo":"y"}]})");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(SpeechToTextListener::SubstitutionsFromJson("not json").empty());
}

TEST_F(PhoneSpeechTest, HintsComeAfterRepeatedFailures) {
    SpeechToTextListener* listener = Make<SpeechToTextListener>();
    FailedSession(*listener, "mumble mumble mumble mumble", 20.0);
    // By weight alone this session would bring a hint: 20 s give at least 5 and four words give 6,
    // which is above 10. What holds it back is the flag for the first failure.
    EXPECT_TRUE(banner->shown.empty()) << "the first failed session is passed over";
    EXPECT_EQ(listener->failedSpeechLog.size(), 1u);
    // The rabbit's event fires even for the failure that is passed over, because it is raised
    // before the frustration check.
    EXPECT_EQ(chatters, 1);
    // More than the 120 s after which a failure is forgotten, so the next session is weighed
    // without this one.
    device.Advance(130.0);

    // Alone in the log (the first is too old): 20 s weighs 5 and 4 words 6.
    FailedSession(*listener, "mumble mumble mumble mumble", 20.0);
    EXPECT_EQ(BannerTexts(), (std::vector<std::string>{SpeechToTextListener::INITIAL_FRUSTRATION_MESSAGE}));
    EXPECT_TRUE(listener->failedSpeechLog.empty());
    EXPECT_EQ(help->attention, 1);
    const MessageBannerView::Message& shown = banner->shown.back();
    EXPECT_TRUE(shown.interruptible && shown.dismissable && !shown.showArrows);

    // 15.5 s and 4 words weigh 4 + 6: not above 10.
    FailedSession(*listener, "mumble mumble mumble mumble", 15.5);
    EXPECT_EQ(banner->shown.size(), 1u);
    // The previous entry was not cleared, since no hint was shown. It adds its 10 to this
    // session's 1 for the time and 1.5 for the word, and 12.5 is above the limit.
    FailedSession(*listener, "mumble", 1.0);
    ASSERT_EQ(banner->shown.size(), 2u);
    const std::string later = banner->shown.back().text;
    EXPECT_NE(later, SpeechToTextListener::INITIAL_FRUSTRATION_MESSAGE);
    // The bag is shuffled, so any of its three messages may come. A rfind from position 0 that
    // returns 0 means the text starts with that phrase.
    EXPECT_EQ(later.rfind("Sorry, we're having trouble", 0) == 0 || later.rfind("Background noise", 0) == 0 ||
                  later.rfind("Looks like the speech recognition didn't hear", 0) == 0,
              true)
        << later;
}

TEST_F(PhoneSpeechTest, AnUnderstoodWordClearsTheLog_SessionsWithoutWordsNeverCount) {
    words->understood = {"hop"};
    SpeechToTextListener* listener = Make<SpeechToTextListener>();
    // Two sessions of 1 s with one word weigh 2.5 each, 5 together, so both stay in the log and no
    // hint clears it before the understood word does.
    FailedSession(*listener, "mumble", 1.0);
    FailedSession(*listener, "mumble", 1.0);
    EXPECT_EQ(listener->failedSpeechLog.size(), 2u);
    FailedSession(*listener, "hop", 1.0);
    EXPECT_TRUE(listener->failedSpeechLog.empty());
    EXPECT_EQ(chatters, 2) << "an understood session keeps the rabbit quiet";

    // Sessions that heard nothing: their entries weigh nothing however long they were.
    for (int i = 0; i < 3; ++i) {
        listener->StartRecording();
        device.Advance(40.0);
        listener->StopRecording();
    }
    FailedSession(*listener, "mumble", 30.0);
    EXPECT_TRUE(banner->shown.empty()) << "8 + 1.5 is not above 10";
}

TEST_F(PhoneSpeechTest, TheRetryErrorIsSilent_OthersShowTheirTextDropTheEntryAndReport) {
    SpeechToTextListener* listener = Make<SpeechToTextListener>();
    listener->StartRecording();
    // The phrase stands at the end of a longer text, so this also checks that the match is not
    // against the whole string.
    Hear(OnDeviceSpeechItem::Kind::Error,
         "Error Domain=kAFAssistantErrorDomain NSLocalizedDescription = Retry");
    EXPECT_FALSE(listener->PlayerIsSpeaking());
    EXPECT_TRUE(banner->shown.empty());
    EXPECT_TRUE(EventNames().empty());
    // The entry stays, but with zero words it adds no weight later.
    EXPECT_EQ(listener->failedSpeechLog.size(), 1u);

    // Set by hand because the base listener's StartRecording leaves the indicator alone; without
    // this, the check for NotRecordingColor would pass with no reset at all.
    indicator->SetColor(listener->RecordingColor);
    listener->StartRecording();
    Hear(OnDeviceSpeechItem::Kind::Error, "audio engine lost");
    EXPECT_EQ(BannerTexts(), (std::vector<std::string>{SpeechToTextListener::kErrorText}));
    EXPECT_EQ(indicator->GetColor(), listener->NotRecordingColor);
    // The retry session left one entry and this session added a second; the error removes the
    // newer one.
    EXPECT_EQ(listener->failedSpeechLog.size(), 1u) << "the last entry is dropped";
    const auto& events = platform::UsageAnalytics::Current().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Speech Recognition Error");
    ASSERT_TRUE(events[0].parameters);
    EXPECT_EQ(events[0].parameters->size(), 1u) << "no LocationID";
    EXPECT_EQ(std::get<std::string>(events[0].parameters->front().second), "audio engine lost");
}

TEST_F(PhoneSpeechTest, NoRecognizerRefusedPermissionAndUnavailabilityEachDisableTheButton) {
    // The available field is what the script changes to after the listener has started, not the
    // state it starts in.
    struct Case {
        const char* name;
        bool device;
        platform::SpeechAuthorization auth;
        bool available;
        const char* text;
    };
    const Case cases[] = {
        {"no recogniser", false, platform::SpeechAuthorization::Authorized, true,
         SpeechToTextListener::kNoRecognizerText},
        {"denied", true, platform::SpeechAuthorization::Denied, true,
         SpeechToTextListener::kNoPermissionText},
        {"restricted", true, platform::SpeechAuthorization::Restricted, true,
         SpeechToTextListener::kNoPermissionText},
        {"unavailable", true, platform::SpeechAuthorization::Authorized, false,
         SpeechToTextListener::kUnavailableText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        banner->shown.clear();
        SpeechInputScript& script = SpeechInputScript::Current();
        script.deviceHasRecognizer = c.device;
        script.authorization = c.auth;
        // Each case starts out available, so that the unavailable case reaches the listener as a
        // change.
        script.available = true;
        Make<SpeechToTextListener>();
        script.available = c.available;
        device.StepFrames(2);
        EXPECT_FALSE(button->Interactable());
        ASSERT_FALSE(banner->shown.empty());
        // Listeners of earlier cases stay on the same device and may show banners too, so the last
        // text is compared and not the number of messages.
        EXPECT_EQ(banner->shown.back().text, c.text);
        // Availability is restored and given a frame, so the next case does not begin with a
        // pending change.
        script.available = true;
        device.StepFrames(1);
    }
    // "Looks like we " is 14 characters long, so the word starts at index 14, and it is found only
    // with the curly apostrophe.
    EXPECT_EQ(std::string(SpeechToTextListener::kNoPermissionText).find("don\u2019t"), 14u);
}

// --- push to talk and toggle to talk ---

std::vector<std::string> InteractionTypes() {
    std::vector<std::string> types;
    for (const auto& event : platform::UsageAnalytics::Current().Events()) {
        if (event.name == "Record Button Pressed" && event.parameters) {
            // Relies on the interaction type being the last parameter of the event; a parameter
            // added after it would be returned instead.
            types.push_back(std::get<std::string>(event.parameters->back().second));
        }
    }
    return types;
}

TEST_F(PhoneSpeechTest, TheFirstPushToTalkStartAsksForTheMicrophoneOnce) {
    // No button is pressed here: with the permission key not yet stored, the component starts a
    // session of its own.
    Make<PushToTalk>();
    EXPECT_EQ(sessions, 1);
    EXPECT_TRUE(platform::OnDeviceSpeechRecognizer::Current().IsRecording());
    // Just past the two seconds, after which that recording has ended by itself.
    device.Advance(2.1);
    EXPECT_FALSE(platform::OnDeviceSpeechRecognizer::Current().IsRecording());
    EXPECT_TRUE(Kettleforge::LocalData::Instance()->GetBool(PushToTalk::kPermissionAskedKey));
    Make<PushToTalk>();
    EXPECT_EQ(sessions, 1) << "asked before";
}

TEST_F(PhoneSpeechTest, ATapRecordsTwoMoreSeconds_APressInThemCancelsTheStop_AHoldStopsAtRelease) {
    // Marks the permission as asked, so the component does not start its own session and the
    // recording seen below comes from the presses.
    Kettleforge::LocalData::Instance()->SetBool(PushToTalk::kPermissionAskedKey, true);
    PushToTalk* talk = Make<PushToTalk>();
    platform::OnDeviceSpeechRecognizer& recognizer = platform::OnDeviceSpeechRecognizer::Current();
    talk->RecordButtonDown();
    EXPECT_EQ(indicator->GetColor(), talk->RecordingColor);
    device.Advance(0.1);
    talk->RecordButtonUp();
    // Still inside the two seconds that follow the release, so the stop is pending when the next
    // press comes.
    device.Advance(1.9);
    EXPECT_TRUE(recognizer.IsRecording()) << "a tap keeps listening";
    talk->RecordButtonDown();
    // Now 2.4 s after the first release. The pending stop would have struck already if the press
    // had not cancelled it.
    device.Advance(0.5);
    EXPECT_TRUE(recognizer.IsRecording()) << "the press cancelled the pending stop";
    // Makes the second press 2.5 s long in all, enough to be reported as a hold.
    device.Advance(2.0);
    talk->RecordButtonUp();
    EXPECT_FALSE(recognizer.IsRecording()) << "a hold stops at its release";
    EXPECT_EQ(indicator->GetColor(), talk->NotRecordingColor);
    EXPECT_EQ(InteractionTypes(), (std::vector<std::string>{"Tap", "Hold"}));

    talk->RecordButtonDown();
    device.Advance(0.1);
    talk->RecordButtonUp();
    device.Advance(2.1);
    EXPECT_FALSE(recognizer.IsRecording()) << "two seconds after a tap";
}

TEST_F(PhoneSpeechTest, WithFourRingsARingStartsEvery0_4375Seconds) {
    Kettleforge::LocalData::Instance()->SetBool(PushToTalk::kPermissionAskedKey, true);
    platform::Entity* object = platform::Entity::Create("Rings");
    std::vector<platform::ui::Image*> rings;
    for (int i = 0; i < 4; ++i) {
        rings.push_back(platform::Entity::Create("Ring", object)->AddComponent<platform::ui::Image>());
    }
    PushToTalk* talk = Make<PushToTalk>();
    for (platform::ui::Image* ring : rings) {
        talk->AnimatedRings.emplace_back(ring);
    }
    // Two colours for four rings, so the choice has to wrap round: the second ring gets the second
    // colour and the third ring the first one again.
    talk->RingColors = {platform::Color(1, 0, 0, 1), platform::Color(0, 0, 1, 1)};
    talk->RecordButtonDown();
    auto shown = [&] {
        int count = 0;
        for (platform::ui::Image* ring : rings) {
            count += ring->entity()->ActiveSelf();
        }
        return count;
    };
    EXPECT_EQ(shown(), 1);
    EXPECT_FLOAT_EQ(rings[0]->entity()->LocalScale().x, PushToTalk::MAX_RING_SCALE);
    // The steps lie on both sides of 0.4375 s: at 0.40 s one ring shows, at 0.46 s two. Another
    // 0.875 s leads to 1.335 s, past the fourth ring's start at 1.3125 s.
    device.Advance(0.40);
    EXPECT_EQ(shown(), 1);
    device.Advance(0.06);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(rings[1]->GetColor(), platform::Color(0, 0, 1, 1));
    device.Advance(0.4375 * 2);
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(rings[2]->GetColor(), platform::Color(1, 0, 0, 1));
}

TEST_F(PhoneSpeechTest, ToggleToTalkKeepsListeningAcrossFinalResultsInOneSession) {
    ToggleToTalk* toggle = Make<ToggleToTalk>();
    toggle->RecordButtonPressed();
    EXPECT_EQ(indicator->GetColor(), toggle->RecordingColor);
    Partial("hop");
    Final("hop");
    EXPECT_FALSE(platform::OnDeviceSpeechRecognizer::Current().IsRecording());
    // The recogniser is off right after a final result and on again within this short wait,
    // without another press.
    device.Advance(0.15);
    EXPECT_TRUE(platform::OnDeviceSpeechRecognizer::Current().IsRecording()) << "listening again";
    Partial("grow");
    Final("grow");
    device.Advance(0.15);
    EXPECT_EQ(words->heard, (Heard{{"hop", "hop"}, {"grow", "grow"}}));
    // The restart goes round StartRecording, which would have raised the event a second time and
    // pushed a second log entry.
    EXPECT_EQ(sessions, 1);
    EXPECT_EQ(toggle->failedSpeechLog.size(), 1u) << "one entry for the whole session";
    toggle->RecordButtonPressed();
    EXPECT_FALSE(platform::OnDeviceSpeechRecognizer::Current().IsRecording());
    EXPECT_EQ(indicator->GetColor(), toggle->NotRecordingColor);
}

TEST_F(PhoneSpeechTest, TheModeSwitchReleasesPushToTalkWithItsEventAndShowsOneButton) {
    Kettleforge::LocalData::Instance()->SetBool(PushToTalk::kPermissionAskedKey, true);
    PushToTalk* hold = Make<PushToTalk>();
    ToggleToTalk* toggle = Make<ToggleToTalk>();
    auto* mode = platform::Entity::Create("Mode")->AddComponent<ToggleSpeechToTextMode>();
    mode->PushToTalkMode = hold;
    mode->ToggleToTalkMode = toggle;
    // Make puts the button and the listener on one entity, so each listener's entity doubles as
    // the button that the mode shows or hides.
    mode->PushToTalkButton = hold->entity();
    mode->ToggleToTalkButton = toggle->entity();

    hold->RecordButtonDown();
    device.Advance(0.5);
    // Called while the button is still held down; RecordButtonUp is never called by the test, so
    // the "Hold" event has to come from the switch.
    mode->PushToTalk(false);
    EXPECT_EQ(InteractionTypes(), (std::vector<std::string>{"Hold"})) << "released by the switch";
    EXPECT_FALSE(hold->entity()->ActiveSelf());
    EXPECT_TRUE(toggle->entity()->ActiveSelf());
    EXPECT_TRUE(toggle->Enabled());
    device.Advance(2.1);
    EXPECT_FALSE(platform::OnDeviceSpeechRecognizer::Current().IsRecording())
        << "the tap's two seconds are over";

    toggle->RecordButtonPressed();
    EXPECT_TRUE(platform::OnDeviceSpeechRecognizer::Current().IsRecording());
    // The way back, with a toggle session running: it has to end, since the button that could stop
    // it is hidden by the switch.
    mode->PushToTalk(true);
    EXPECT_FALSE(platform::OnDeviceSpeechRecognizer::Current().IsRecording()) << "the toggle's session stops";
    EXPECT_TRUE(hold->entity()->ActiveSelf());
    EXPECT_FALSE(toggle->entity()->ActiveSelf());
}

TEST_F(PhoneSpeechTest, PresetCommandsAndTheWordToolFeedTheTextPath) {
    auto* tools = platform::Entity::Create("Tools");
    std::vector<std::string> added;
    EditorWordSpawn::OnWordAddedInEditor->Add([&added](const std::string& word) { added.push_back(word); });
    tools->AddComponent<UiButtonCommand>()->ExecuteCommand("hop");
    // No listener exists in this test, so the words reach the processor without a recogniser. The
    // text arrives there word by word, while the editor event carries it once as a whole.
    tools->AddComponent<EditorWordSpawn>()->SpawnWord("grow now");
    device.Advance(1.2);
    EXPECT_EQ(words->heard, (Heard{{"hop", "hop"}, {"grow", "grow"}, {"now", "grow now"}}));
    EXPECT_EQ(added, (std::vector<std::string>{"grow now"}));
}

// A command of the see-all list says its own name and closes the list, bringing back its button.
TEST_F(PhoneSpeechTest, ACommandInTheListSaysItsNameAndClosesTheList) {
    platform::Entity* seeAll = platform::Entity::Create("SeeAllButton");
    // Hidden at first, so that its being active at the end shows that closing the list brought it
    // back.
    seeAll->SetActive(false);
    platform::Entity* list = platform::Entity::Create("Dropdown");
    auto* hide = list->AddComponent<HideDropdownButton>();
    hide->seeAllButton = seeAll;
    hide->dropdown = list;
    // The entity's name is the command to be spoken, which is why "jump" is what the interpreter
    // hears.
    auto* command = platform::Entity::Create("jump", list)->AddComponent<ExecuteVoiceCommandOnClick>();
    command->hideButton = hide;
    platform::events::PointerEventData click;
    click.button = platform::events::InputButton::Left;
    command->OnPointerClick(click);
    // The word and the closing of the list are checked after this wait, not straight after the
    // click.
    device.Advance(0.6);
    EXPECT_EQ(words->heard, (Heard{{"jump", "jump"}}));
    EXPECT_FALSE(list->ActiveSelf());
    EXPECT_TRUE(seeAll->ActiveSelf());
}

}  // namespace
}  // namespace tessel
