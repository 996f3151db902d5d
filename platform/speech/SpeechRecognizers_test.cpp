/*
 * Checks the cloud client, the on-device recogniser and the script that feeds them both.
 * Notifications are written down as text lines ending in the frame number, so one comparison
 * covers the content, the order and the timing. The cloud tests keep one device current through a
 * scope, while the on-device tests run two devices in one simulation and enter each with Run to
 * show that they share nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Simulation.h"
#include "platform/relay/VoiceRecorder.h"
#include "platform/speech/CloudSpeechClient.h"
#include "platform/speech/OnDeviceSpeechRecognizer.h"
#include "platform/speech/SpeechInputScript.h"

namespace platform {
namespace {

// What a recogniser reported, one line per notification with the frame it came in.
struct Heard {
    std::vector<std::string> lines;
    // A line reads, for example, "started @12". The frame number is that of the current device, so
    // this has to be called while the right one is current.
    void Add(const std::string& line) { lines.push_back(line + " @" + std::to_string(Time::FrameCount())); }
};

class CloudClientTest : public ::testing::Test {
protected:
    // The body runs after all members are initialised, so the device is already current through
    // `scope` when the entity is created, although both are declared further down.
    CloudClientTest() {
        client = Entity::Create("Speech")->AddComponent<CloudSpeechClient>();
        client->OnRecordStart.Add([this] { heard.Add("started"); });
        client->OnRecordComplete.Add([this] { heard.Add("complete"); });
        client->OnTranslateStart.Add(
            [this](const std::string& language) { heard.Add("recognising " + language); });
        client->OnTranslateComplete.Add([this](const std::string& answer) { heard.Add("answer " + answer); });
        // One frame passes before any test begins, so the component is already in the world when
        // recording starts.
        device.StepFrames(1);
    }
    // Builds the suffix that Add would write `offset` frames from now, so expectations can be
    // prepared before stepping.
    std::string Frame(int64_t offset = 0) const { return " @" + std::to_string(Time::FrameCount() + offset); }

    Device device;
    DeviceScope scope{&device};
    CloudSpeechClient* client = nullptr;
    Heard heard;
};

TEST_F(CloudClientTest, EachStepIsReportedOnTheFrameAfterIt_TheAnswerAfterTheLatency) {
    SpeechInputScript::Current().QueueCloudAnswer("hop hop");
    client->StartRecording();
    // Taken before the step: if the start is called in frame 5, "started" is expected at frame 6.
    const std::string next = Frame(1);
    device.StepFrames(1);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"started" + next}));
    EXPECT_TRUE(client->IsRecording());

    SpeechInputScript::Current().SetLevel(60);
    EXPECT_EQ(client->VoiceLevel(), 60);
    client->StopRecording();
    EXPECT_EQ(client->VoiceLevel(), 0) << "no level once stopped";
    const std::string stopped = Frame(1);
    device.StepFrames(1);
    // One step after the stop brings two events, completion and then the start of recognition,
    // both in the same frame.
    EXPECT_EQ(heard.lines.size(), 3u);
    EXPECT_EQ(heard.lines[1], "complete" + stopped);
    EXPECT_EQ(heard.lines[2], "recognising en-US" + stopped);
    // The latency is 0.5 seconds, so 0.4 is too early for the answer, and the further 0.15 brings
    // the total to 0.55.
    device.Advance(0.4);
    EXPECT_EQ(heard.lines.size(), 3u);
    device.Advance(0.15);
    ASSERT_EQ(heard.lines.size(), 4u);
    EXPECT_EQ(heard.lines[3].substr(0, heard.lines[3].find(" @")),
              R"(answer {"transcripts":[{"confidence":0.9,"text":"hop hop"}]})");
    const CloudSpeechResponse read =
        CloudSpeechResponse::FromText(heard.lines[3].substr(7, heard.lines[3].find(" @") - 7));
    ASSERT_EQ(read.transcripts.size(), 1u);
    EXPECT_EQ(read.transcripts[0].text, "hop hop");
}

TEST_F(CloudClientTest, WithNothingQueuedTheAnswerHasNoTranscript_ACancelReportsNothingMore) {
    client->StartRecording();
    device.StepFrames(1);
    client->StopRecording();
    // Covers both the frame that handles the stop and the half second of latency. The four lines
    // are started, complete, recognising and answer.
    device.Advance(0.6);
    ASSERT_EQ(heard.lines.size(), 4u);
    EXPECT_TRUE(CloudSpeechResponse::FromText(heard.lines[3].substr(7, heard.lines[3].find(" @") - 7))
                    .transcripts.empty());

    heard.lines.clear();
    client->StartRecording();
    device.StepFrames(1);
    client->CancelAndCleanUp();
    // Twice the latency passes, so an answer that had survived the cancel would have shown up by
    // now.
    device.Advance(1.0);
    EXPECT_EQ(heard.lines.size(), 1u) << "only the start";
    EXPECT_TRUE(CloudSpeechResponse::FromText("not json").transcripts.empty());
}

TEST_F(CloudClientTest, TheClientNotesWhetherTheVoiceChatHeldTheMicrophone) {
    Entity* voice = Entity::Create("Voice");
    // The new recorder transmits without being told to and has no network view above it, so it
    // counts as this device's voice chat.
    auto* recorder = voice->AddComponent<relay::VoiceRecorder>();
    client->StartRecording();
    EXPECT_EQ(client->MicrophoneWasFreeAtStart(), false);
    // A start is ignored while a recording is under way, so the first has to end before the second
    // can check the microphone again.
    client->CancelAndCleanUp();
    recorder->SetTransmitEnabled(false);
    client->StartRecording();
    EXPECT_EQ(client->MicrophoneWasFreeAtStart(), true);
}

TEST(SpeechInputScriptTest, AHeldLevelFallsBackToSilence) {
    Device device;
    DeviceScope scope{&device};
    SpeechInputScript& script = SpeechInputScript::Current();
    // Out of range on purpose: 140 is clamped to 100.
    script.SetLevel(140);
    EXPECT_EQ(script.Level(), 100);
    script.HoldLevel(60, 1.0);
    // After 0.9 seconds the one-second hold is still on; another 0.2 makes 1.1 and the level reads
    // 0.
    device.Advance(0.9);
    EXPECT_EQ(script.Level(), 60);
    device.Advance(0.2);
    EXPECT_EQ(script.Level(), 0);
}

class OnDeviceTest : public ::testing::Test {
protected:
    // `first` and `second` are references into `sim`, so `sim` must stay declared before them.
    OnDeviceTest() : first(sim.AddDevice()), second(sim.AddDevice()) {
        for (Device* device : {&first, &second}) {
            // Current() picks the recogniser of the running device, so each set of listeners is
            // added inside that device's Run and writes to that device's log.
            device->Run([&, device] {
                Heard& log = device == &first ? firstHeard : secondHeard;
                OnDeviceSpeechRecognizer& recognizer = OnDeviceSpeechRecognizer::Current();
                recognizer.OnAuthorizationFetched.Add(
                    [&log](SpeechAuthorization status) { log.Add("auth " + EnumToString(status)); });
                recognizer.OnAvailabilityChanged.Add(
                    [&log](bool available) { log.Add(available ? "available" : "unavailable"); });
                recognizer.OnPartialResults.Add(
                    [&log](const std::string& text) { log.Add("partial " + text); });
                recognizer.OnFinalResults.Add([&log](const std::string& text) { log.Add("final " + text); });
                recognizer.OnErrorDuringRecording.Add(
                    [&log](const std::string& text) { log.Add("error " + text); });
                recognizer.OnErrorOnStartRecording.Add([&log](const std::string&) { log.Add("refused"); });
            });
        }
    }
    // Steps the two devices alternately, so they have always advanced by the same number of
    // frames.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            first.StepFrames(1);
            second.StepFrames(1);
        }
    }
    static std::vector<std::string> Texts(const Heard& heard) {
        std::vector<std::string> texts;
        for (const std::string& line : heard.lines) {
            // Drops the frame suffix for tests that care only about the order of events.
            texts.push_back(line.substr(0, line.find(" @")));
        }
        return texts;
    }

    Simulation sim;
    Device& first;
    Device& second;
    Heard firstHeard;
    Heard secondHeard;
};

TEST_F(OnDeviceTest, ResultsComeOneAFrameWhileRecording_OnlyOnTheirOwnDevice) {
    first.Run([] {
        SpeechInputScript& script = SpeechInputScript::Current();
        script.QueueOnDevice({OnDeviceSpeechItem::Kind::Partial, "hop"});
        script.QueueOnDevice({OnDeviceSpeechItem::Kind::Partial, "hop grow"});
        script.QueueOnDevice({OnDeviceSpeechItem::Kind::Final, "hop grow"});
    });
    // Nothing is recording yet, so both frames must leave the queue untouched.
    Frames(2);
    EXPECT_TRUE(firstHeard.lines.empty()) << "results wait for a recording";
    int64_t started = 0;
    first.Run([&] {
        OnDeviceSpeechRecognizer::Current().StartRecording(true);
        started = Time::FrameCount();
    });
    // The second device records as well, so its empty log shows that the queues are separate and
    // not merely that it was idle.
    second.Run([] { OnDeviceSpeechRecognizer::Current().StartRecording(true); });
    // Three frames deliver the three results and the fourth finds the queue empty. With a start in
    // frame 10, the lines carry 11, 12 and 13.
    Frames(4);
    EXPECT_EQ(firstHeard.lines, (std::vector<std::string>{"partial hop @" + std::to_string(started + 1),
                                                          "partial hop grow @" + std::to_string(started + 2),
                                                          "final hop grow @" + std::to_string(started + 3)}));
    first.Run([] {
        EXPECT_TRUE(OnDeviceSpeechRecognizer::Current().IsRecording()) << "a final leaves it recording";
    });
    EXPECT_TRUE(secondHeard.lines.empty()) << "the other device's script is its own";
}

TEST_F(OnDeviceTest, AccessAvailabilityAndErrors) {
    first.Run([] {
        SpeechInputScript::Current().authorization = SpeechAuthorization::Denied;
        OnDeviceSpeechRecognizer::Current().RequestAccess();
    });
    Frames(1);
    first.Run([] {
        // The start checks the script directly, so it is refused although the change has not been
        // announced yet. The next frame reports "unavailable" and then "refused".
        SpeechInputScript::Current().available = false;
        OnDeviceSpeechRecognizer::Current().StartRecording(true);
    });
    Frames(1);
    first.Run([] {
        SpeechInputScript& script = SpeechInputScript::Current();
        script.available = true;
        // Queued while nothing records, so this frame reports only "available" and the error waits
        // for the start below.
        script.QueueOnDevice({OnDeviceSpeechItem::Kind::Error, "NSLocalizedDescription = Retry"});
    });
    Frames(1);
    first.Run([] { OnDeviceSpeechRecognizer::Current().StartRecording(true); });
    Frames(2);
    EXPECT_EQ(Texts(firstHeard),
              (std::vector<std::string>{"auth Denied", "unavailable", "refused", "available",
                                        "error NSLocalizedDescription = Retry"}));
    // Unlike a final result, an error has ended the recording without anyone calling stop.
    first.Run([] { EXPECT_FALSE(OnDeviceSpeechRecognizer::Current().IsRecording()); });
}

}  // namespace
}  // namespace platform
