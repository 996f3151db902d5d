/*
 * Drives the record panel on one person's device with scripted microphone levels and cloud
 * answers, then steps time and checks the panel, the recogniser and the room's voice objects. Most
 * tests share a room fixture in which person 0, called A, owns the panel and person 1 shows what
 * the other devices see. Work on A's objects goes through OnA, which makes A's device the one the
 * step runs on. A smaller fixture at the end has a single device and no room. The waits are picked
 * around the controller's 0.1 s start delay and its 2 s silence and clear times.
 */
#include "pet/speech/SpeechController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pet/rabbit/QuibblyRabbit.h"
#include "pet/speech/ISpeechInterpreter.h"
#include "pet/speech/PlayerSpeechProcessor.h"
#include "pet/testing/PetRoom.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/relay/NetworkView.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/VoiceRecorder.h"
#include "platform/speech/CloudSpeechClient.h"
#include "platform/speech/SpeechInputScript.h"
#include "platform/testing/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rooms/room/MultiplayerPhotonOculusController.h"

namespace tessel {
namespace {

// Writes down every word it hears and when.
class HeardWordsInterpreter : public platform::Behaviour, public ISpeechInterpreter {
public:
    // Each word is kept with its time, so a test can measure the gap between two words as well as
    // their order.
    std::vector<std::pair<std::string, double>> heard;
    void ProcessingStarted() override {}
    SpeechProcessorResult ProcessSpeech(const std::string& lastWord, const std::string&) override {
        heard.emplace_back(lastWord, platform::Time::Now());
        return {};
    }
    void ProcessingStopped() override {}
    SpeechProcessorState AssociatedState() const override { return SpeechProcessorState::Playing; }
    bool IsReserverd(const std::string&, const std::string&) override { return false; }
};

// The record controls and a speech processor, on the person's device.
struct RecordPanel {
    SpeechController* controller = nullptr;
    platform::CloudSpeechClient* client = nullptr;
    platform::ui::Button* button = nullptr;
    platform::ui::Text* log = nullptr;
    platform::ui::Text* label = nullptr;
    platform::ui::Image* icon = nullptr;
    platform::ui::Slider* meter = nullptr;
    HeardWordsInterpreter* words = nullptr;
    // Counts the recogniser's start events, which shows whether two quick clicks led to one
    // recording or two.
    int recordStarts = 0;

    void Build(bool withClient) {
        platform::Entity* object = platform::Entity::Create("RecordControls");
        // Kept inactive until the references below are set, because Start wires the button and
        // empties the log just once.
        object->SetActive(false);
        if (withClient) {
            // On the same object as the controller, which finds it with GetComponent.
            client = object->AddComponent<platform::CloudSpeechClient>();
            client->OnRecordStart.Add([this] { ++recordStarts; });
        }
        controller = object->AddComponent<SpeechController>();
        button = platform::Entity::Create("RecordButton", object)->AddComponent<platform::ui::Button>();
        label = platform::Entity::Create("Label", button->entity())->AddComponent<platform::ui::Text>();
        icon = platform::Entity::Create("Icon", button->entity())->AddComponent<platform::ui::Image>();
        log = platform::Entity::Create("LogText", object)->AddComponent<platform::ui::Text>();
        // Gives Start something to empty; with a blank text the later check for an empty log would
        // prove nothing.
        log->SetText("left over");
        meter = platform::Entity::Create("VoiceMeter", object)->AddComponent<platform::ui::Slider>();
        // The meter receives the raw level, so its range has to reach past the 35 that a test
        // reads back.
        meter->SetMaxValue(100.0f);
        controller->RecordButton = button;
        controller->LogText = log;
        controller->buttonLabel = label;
        controller->buttonIcon = icon;
        controller->Slider = meter;
        // Three separate sprites, so comparing pointers tells which icon is shown.
        controller->micIcon = std::make_shared<platform::Sprite>();
        controller->stopIcon = std::make_shared<platform::Sprite>();
        controller->computingIcon = std::make_shared<platform::Sprite>();
        platform::Entity* speech = platform::Entity::Create("PlayerSpeechProcessor");
        // The processor and its interpreter are both in place before their object becomes active.
        speech->SetActive(false);
        speech->AddComponent<PlayerSpeechProcessor>();
        words = speech->AddComponent<HeardWordsInterpreter>();
        speech->SetActive(true);
        object->SetActive(true);
    }
    void Click() const { button->onClick.Invoke(); }
};

// Two people by default, so that a voice object's removal and return can be checked on the owner's
// device and on another one.
class SpeechControllerTest : public ::testing::Test {
protected:
    explicit SpeechControllerTest(int people = 2) : room(people) {
        OnA([&] { chatterToken = QuibblyRabbit::OnQuorvelIfMyRabbit->Add([this] { ++chatters; }); });
    }
    ~SpeechControllerTest() override {
        // The handler captures this fixture, so it is removed before the members are destroyed.
        OnA([&] { QuibblyRabbit::OnQuorvelIfMyRabbit->Remove(chatterToken); });
    }

    void OnA(const std::function<void()>& step) { room.people.Run(0, step); }
    // A's avatar with its voice object first, then the panel.
    void Build(bool withClient = true) {
        MultiplayerPhotonOculusController* controller = room.people.RoomController(0);
        // Waiting for the count on person 1's device means the voice has reached the others too,
        // so a later count of 0 there shows a removal and not a late arrival.
        ASSERT_TRUE(
            room.people.StepUntil([&] { return controller->_LocalAvatar && VoicesOfA(1) == 1; }, 5.0));
        OnA([&] { panel.Build(withClient); });
        // Gives the controller's Start time to run before the log is emptied.
        room.people.StepFrames(2);
        // Start logs the missing client as well; clearing here means that a later match must come
        // from the click.
        log.Clear();
    }
    void Frames(int count) { room.people.StepFrames(count); }
    void Advance(double seconds) { room.people.Advance(seconds); }
    void Level(int32_t level) {
        OnA([&] { platform::SpeechInputScript::Current().SetLevel(level); });
    }
    void Click() {
        OnA([&] { panel.Click(); });
    }
    // Clicks and waits until the recording has started.
    void StartRecording() {
        Click();
        // Longer than the 0.1 s start delay, so the start event has come by the time of the check.
        Advance(0.2);
        ASSERT_TRUE(panel.controller->recording);
    }
    // The live voice objects of A on the person's device.
    int VoicesOfA(size_t person) {
        // Read on A's device before switching to the other person, since the local actor number
        // depends on the device the code runs on.
        const int actor = ActorOfA();
        int count = 0;
        room.people.Run(person, [&] {
            for (auto* recorder : platform::FindAll<platform::relay::VoiceRecorder>()) {
                auto* view = recorder->GetComponent<platform::relay::NetworkView>();
                // Adds 1 for a recorder that A owns and that is not already marked for
                // destruction; other people's recorders and those about to go add 0.
                count += !recorder->entity()->IsDestroyPending() && view && view->OwnerActor() == actor;
            }
        });
        return count;
    }
    int ActorOfA() {
        int actor = -1;
        OnA([&] { actor = platform::relay::RelayClient::Current().LocalActorNumber(); });
        return actor;
    }

    // Declared before the room, so it is constructed first and destroyed last, and captures
    // through the room's whole life.
    platform::testing::LogCapture log;
    pettesting::PetRoom room;
    RecordPanel panel;
    int chatters = 0;
    platform::EventToken chatterToken = 0;
};

TEST_F(SpeechControllerTest, StartEmptiesTheLogAndTheClickReleasesTheVoiceThenStartsOnce) {
    Build();
    EXPECT_EQ(panel.log->GetText(), "");
    ASSERT_EQ(VoicesOfA(0), 1);
    ASSERT_EQ(VoicesOfA(1), 1);
    Click();
    // The first click's start is due at 0.10 s. The second click at 0.05 s moves it to 0.15 s, so
    // nothing records yet after two more frames, and the 0.2 s step below goes past it.
    Advance(0.05);
    Click();
    Frames(2);
    EXPECT_EQ(VoicesOfA(0), 0);
    EXPECT_EQ(VoicesOfA(1), 0) << "the voice object goes on every device";
    EXPECT_FALSE(panel.client->IsRecording()) << "0.1 s after the last click";
    Advance(0.2);
    EXPECT_EQ(panel.recordStarts, 1);
    EXPECT_EQ(panel.client->MicrophoneWasFreeAtStart(), true);
    EXPECT_EQ(panel.log->GetText(), SpeechController::kListeningText);
    EXPECT_EQ(panel.label->GetText(), SpeechController::kStopLabel);
    EXPECT_EQ(panel.icon->GetSprite(), panel.controller->stopIcon);
    EXPECT_TRUE(panel.meter->entity()->ActiveSelf());
}

TEST_F(SpeechControllerTest, ALevelAtTheThresholdIsNotSpeech_OneAboveIs) {
    Build();
    StartRecording();
    // The default sensitivity of 0.35 puts the threshold at 35, and a level must be above it.
    Level(35);
    // Longer than the 2 s silence limit, so a countdown that began without speech would have ended
    // the recording.
    Advance(3.0);
    EXPECT_TRUE(panel.controller->recording) << "35 is not speech, and silence counts only after speech";
    EXPECT_FLOAT_EQ(panel.meter->Value(), 35.0f);
    Level(36);
    Frames(2);
    EXPECT_TRUE(panel.controller->startedSpeaking);
    Level(0);
    // Just over the 2 s limit, counted from the drop to 0 after speech was heard.
    Advance(2.1);
    EXPECT_FALSE(panel.client->IsRecording());
    EXPECT_TRUE(log.Contains(SpeechController::kStoppedTalkingText));
}

TEST_F(SpeechControllerTest, APauseUnderTwoSecondsKeepsTheRecording_TwoSecondsEndIt) {
    Build();
    StartRecording();
    Level(60);
    Frames(2);
    Level(0);
    // The two pauses of 1.9 s and 1.95 s come to 3.85 s together, yet the recording lives on
    // because the speech between them refills the countdown.
    Advance(1.9);
    EXPECT_TRUE(panel.client->IsRecording());
    Level(60);
    Frames(2);
    Level(0);
    Advance(1.95);
    EXPECT_TRUE(panel.client->IsRecording());
    // Brings the second pause to 2.05 s, past the limit.
    Advance(0.1);
    EXPECT_FALSE(panel.client->IsRecording());
    EXPECT_EQ(log.Count(SpeechController::kStoppedTalkingText), 1);
}

TEST_F(SpeechControllerTest, AClickWhileRecordingStopsAtOnce_TheVoiceComesBackUnderTheAvatar) {
    Build();
    StartRecording();
    Click();
    // The recogniser stops within the click itself, while the controller's flag and label are
    // checked some frames later, after the complete event.
    EXPECT_FALSE(panel.client->IsRecording());
    Frames(3);
    EXPECT_FALSE(panel.controller->recording);
    EXPECT_EQ(panel.label->GetText(), SpeechController::kStartLabel);
    EXPECT_FALSE(panel.meter->entity()->ActiveSelf());
    EXPECT_EQ(VoicesOfA(0), 1);
    EXPECT_EQ(VoicesOfA(1), 1);
    MultiplayerPhotonOculusController* controller = room.people.RoomController(0);
    ASSERT_TRUE(controller->_LocalVoiceRecorder);
    // The new recorder must hang under A's avatar again, not merely exist.
    EXPECT_EQ(controller->_LocalVoiceRecorder->entity()->Parent(), controller->_LocalAvatar.Get());
}

TEST_F(SpeechControllerTest, ATwoWordAnswerIsShownAndGoesToTheProcessorWordByWord) {
    Build();
    // Queued before recording, so the recogniser has an answer ready when the recording stops.
    OnA([] { platform::SpeechInputScript::Current().QueueCloudAnswer("hop grow"); });
    StartRecording();
    EXPECT_EQ(panel.log->GetText(), "Listening...");
    Click();
    Frames(2);
    // The thinking text is added to the listening text and does not replace it.
    EXPECT_EQ(panel.log->GetText(), "Listening...Thinking...");
    EXPECT_FALSE(panel.button->Interactable()) << "locked while recognising";
    EXPECT_EQ(panel.icon->GetSprite(), panel.controller->computingIcon);
    // Enough for the answer to come, but short of the 2 s after which the text is cleared.
    Advance(0.55);
    EXPECT_EQ(panel.log->GetText(), "hop grow");
    EXPECT_TRUE(panel.button->Interactable());
    EXPECT_EQ(panel.icon->GetSprite(), panel.controller->micIcon);
    Advance(1.0);
    ASSERT_EQ(panel.words->heard.size(), 2u);
    EXPECT_EQ(panel.words->heard[0].first, "hop");
    EXPECT_EQ(panel.words->heard[1].first, "grow");
    // The processor hands over the words half a second apart; the tolerance allows for whole
    // frames.
    EXPECT_NEAR(panel.words->heard[1].second - panel.words->heard[0].second, 0.5, 0.03);
    // The answer came at most 0.55 s after the thinking check, so its clear is due by 2.55 s,
    // which is where these three steps end.
    Advance(1.0);
    EXPECT_EQ(panel.log->GetText(), "") << "cleared two seconds after the answer";
}

TEST_F(SpeechControllerTest, NoTranscriptShowsItsLineAndTheRabbitStaysQuiet) {
    Build();
    // No answer is queued here, so the recogniser comes back without a transcript.
    StartRecording();
    Click();
    Advance(0.6);
    EXPECT_EQ(panel.log->GetText(), SpeechController::kNotRecognizedText);
    // Covers the 2 s clear and leaves time in which a word would have reached the interpreter.
    Advance(2.5);
    EXPECT_TRUE(panel.words->heard.empty());
    EXPECT_EQ(chatters, 0);
    EXPECT_EQ(panel.log->GetText(), "");
}

TEST_F(SpeechControllerTest, WithoutAClientAClickLeavesTheVoiceAlone) {
    Build(false);
    // The click handler returns before it releases the voice, so both devices still count one
    // voice object.
    Click();
    Advance(0.5);
    EXPECT_EQ(VoicesOfA(0), 1);
    EXPECT_EQ(VoicesOfA(1), 1);
    EXPECT_TRUE(log.Contains(SpeechController::kMissingClientText));
}

TEST_F(SpeechControllerTest, DisablingWhileRecordingOrWhileTheStartIsPendingBringsTheVoiceBack) {
    Build();
    for (bool recordingFirst : {true, false}) {
        SCOPED_TRACE(recordingFirst);
        Click();
        // 0.2 s is past the start delay and gives a running recording; 0.02 s is within it and
        // leaves the start pending.
        Advance(recordingFirst ? 0.2 : 0.02);
        EXPECT_EQ(panel.client->IsRecording(), recordingFirst);
        // Holds in both passes, because the voice is released at the click and not at the start.
        ASSERT_EQ(VoicesOfA(0), 0) << "released for the recording";
        OnA([&] { panel.controller->SetEnabled(false); });
        Frames(2);
        EXPECT_FALSE(panel.client->IsRecording());
        EXPECT_EQ(VoicesOfA(0), 1);
        EXPECT_EQ(VoicesOfA(1), 1);
        // In the pending pass the start was 0.08 s away, so this wait would show it if the disable
        // had not cancelled it.
        Advance(0.3);
        EXPECT_FALSE(panel.client->IsRecording()) << "no start after the disable";
        EXPECT_FALSE(panel.controller->recording);
        EXPECT_TRUE(panel.button->Interactable());
        // The second pass needs the panel enabled again, and it also shows that the panel still
        // works after a disable.
        OnA([&] { panel.controller->SetEnabled(true); });
        Frames(1);
    }
}

TEST_F(SpeechControllerTest, DestroyingTheControllerRemovesItsHandlersAndRestoresTheVoice) {
    Build();
    StartRecording();
    ASSERT_EQ(VoicesOfA(0), 0);
    // Destroys the component alone; the client and button stay alive, so their handler lists can
    // be counted afterwards.
    OnA([&] { platform::DestroyImmediate(panel.controller); });
    Frames(3);
    EXPECT_EQ(VoicesOfA(0), 1);
    EXPECT_EQ(VoicesOfA(1), 1);
    // The one that remains is the counter added in RecordPanel::Build.
    EXPECT_EQ(panel.client->OnRecordStart.Count(), 1u) << "only the test's own";
    EXPECT_EQ(panel.client->OnTranslateComplete.Count(), 0u);
    EXPECT_EQ(panel.button->onClick.Count(), 0u);
}

// One device without a room, so the controller finds no room controller and has no voice to
// release or restore.
class SpeechControllerAloneTest : public ::testing::Test {
protected:
    platform::testing::LogCapture log;
    platform::Device device;
    // Declared after the device it points to, so the scope ends before the device is destroyed.
    platform::DeviceScope scope{&device};
    RecordPanel panel;
};

TEST_F(SpeechControllerAloneTest, OutsideARoomRecordingWorksWithoutTheVoiceChat) {
    panel.Build(true);
    device.StepFrames(2);
    panel.Click();
    device.Advance(0.2);
    EXPECT_TRUE(panel.controller->recording);
    panel.Click();
    // Time for the stop and for the recogniser's answer, so the whole cycle runs without a room.
    device.Advance(1.0);
    EXPECT_FALSE(panel.controller->recording);
    // The release and the restore are both skipped when there is no room controller, so no line
    // with this prefix is logged.
    EXPECT_FALSE(log.ContainsPrefix("[Multiplayer]"));
}

}  // namespace
}  // namespace tessel
