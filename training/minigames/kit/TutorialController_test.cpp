/*
 * Checks how tutorial assets are read and how the controller plays them. The playback cases write
 * a JSON asset into a temporary resource directory, start a device on it and move its clock
 * forward by hand. TutorialStage builds the scene, supplies a one-second clip for each voice line
 * and notes the controller's events as short strings, so a case can compare both the order of
 * events and the clip now playing. Controller calls go through Do, and Advance then lets delays
 * and lines run out. The asset cases work on the data types directly, without a scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/json/Json.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempDir.h"
#include "training/minigames/kit/TutorialController.h"
#include "training/platform/Waiter.h"
#include "training/platform/audio/SubtitledAudioPlayer.h"
#include "training/platform/localization/LocaleManager.h"

namespace Mindloft::MiniGames {
namespace {

using Json = platform::json::Json;
using Strings = std::vector<std::string>;

// A voice line whose clip is one second long, named after the line.
Json VoiceLine(const std::string& name) {
    // The clip is known by the last part of its path, so Playing() returns the bare `name` without
    // the folder.
    return {{"AudioFilePath", "Voice/" + name}, {"SubtitleFilePath", ""}};
}

// A step that waits for the player, with one-second instructions and answers named after the step.
Json WaitingStep(int number, int instructions = 1, float delay = 0.0f) {
    Json lines = Json::array();
    for (int i = 0; i < instructions; ++i) {
        // Steps count from 1 and instructions from 0 in these names: the first instruction of step
        // 2 is "s2i0".
        lines.push_back(VoiceLine("s" + std::to_string(number) + "i" + std::to_string(i)));
    }
    // With no automatic skip the step stays current after its instructions until a success is
    // reported. It has no idle messages, so an idle answer has to come from the general list.
    return {{"_index", number - 1},
            {"_initialDelay", delay},
            {"_skipAutomatically", false},
            {"_instructions", lines},
            {"_successMessages", Json::array({VoiceLine("s" + std::to_string(number) + "ok")})},
            {"_errorMessages", Json::array({VoiceLine("s" + std::to_string(number) + "no")})}};
}

// Each general list holds a single line, so a random choice from it still has a known result.
Json TutorialAsset(Json steps, Json triggerMessages = Json::array()) {
    return {{"_audiosSuccess", Json::array({VoiceLine("well-done")})},
            {"_audiosError", Json::array({VoiceLine("try-again")})},
            {"_audiosIdle", Json::array({VoiceLine("still-there")})},
            {"_errorCooldownTime", 3.0f},
            {"_steps", std::move(steps)},
            {"_triggerMessages", std::move(triggerMessages)}};
}

// A device whose resources hold one tutorial asset for Hide and Seek and a one-second clip for every
// voice line it names; a tutorial controller with its voice player that notes its events.
class TutorialStage {
public:
    explicit TutorialStage(const Json& asset, const std::string& locale = "en") : device(Options(dir)) {
        // The default file is named after the language alone. The stage runs in en_US, so the
        // controller reaches this file through its second path, the language code.
        dir.Write("Tutorials/HideAndSeek/" + locale + ".json", platform::json::Dump(asset, 2));
        CopyClips(asset);
        device.Run([&] {
            // StartTutorial builds the asset path from the current locale, so it has to be set
            // before a case starts the tutorial.
            Localization::LocaleManager::SetDefaultLocale();
            platform::Entity* object = platform::Entity::Create("Tutorial");
            // Kept inactive until the voice player, the game type and the event handlers are in
            // place, so that activation finds a complete scene.
            object->SetActive(false);
            platform::Entity* voice = platform::Entity::Create("Voice", object);
            source = voice->AddComponent<platform::AudioSource>();
            voice->AddComponent<SubtitledAudioPlayer>();
            tutorial = object->AddComponent<TutorialController>();
            tutorial->_gameType = Enums::GameType::HideAndSeek;
            Listen();
            object->SetActive(true);
        });
    }

    static platform::Device::Options Options(const platform::testing::TempDir& dir) {
        platform::Device::Options options;
        options.resourcesDir = dir.Path();
        return options;
    }

    void Do(const std::function<void(TutorialController&)>& action) {
        device.Run([&] { action(*tutorial); });
    }
    // The clip the voice player plays now, or "".
    std::string Playing() const { return source->clip && source->IsPlaying() ? source->clip->Name() : ""; }
    // The exchange hands over the notes and leaves the list empty, so each check sees only the
    // events since the one before.
    Strings TakeEvents() { return std::exchange(events, {}); }

    // Members are built in the order of declaration: the directory has to exist before the device,
    // whose options take its path.
    platform::testing::TempDir dir{"tutorial"};
    platform::Device device;
    TutorialController* tutorial = nullptr;
    platform::AudioSource* source = nullptr;
    Strings events;

private:
    // Walks the whole asset to any depth. An object with an audio path is a voice line and is not
    // searched further; other objects and arrays are.
    void CopyClips(const Json& value) {
        if (value.is_object() && value.contains("AudioFilePath")) {
            std::filesystem::path target = dir / (value["AudioFilePath"].get<std::string>() + ".wav");
            std::filesystem::create_directories(target.parent_path());
            // Overwriting lets an asset name the same line twice; without it the second copy would
            // fail because the file exists.
            std::filesystem::copy_file(
                std::string(TESSEL_SOURCE_DIR) + "/assets/testing/subtitles/Voice1s.wav", target,
                std::filesystem::copy_options::overwrite_existing);
            return;
        }
        if (value.is_structured()) {
            for (const Json& item : value) {
                CopyClips(item);
            }
        }
    }

    // Step and message numbers are noted from 1 and instruction numbers from 0, so "play 2.0" is
    // the first instruction of the second step. The slot for single trigger instructions stays
    // empty, so the notes show only a message's start and end.
    void Listen() {
        tutorial->StepInstructionsStart = [&](TutorialController*, TutorialStep& step) {
            events.push_back("start " + std::to_string(step._index + 1));
        };
        tutorial->StepInstructionsPlay = [&](TutorialController*, TutorialStep& step, int32_t index) {
            events.push_back("play " + std::to_string(step._index + 1) + "." + std::to_string(index));
        };
        tutorial->StepInstructionsEnd = [&](TutorialController*, TutorialStep& step) {
            events.push_back("ready " + std::to_string(step._index + 1));
        };
        tutorial->TriggerMessageInstructionsStart = [&](TutorialController*,
                                                        TutorialTriggerMessage& message) {
            events.push_back("message " + std::to_string(message._index + 1));
        };
        tutorial->TriggerMessageInstructionsEnd = [&](TutorialController*, TutorialTriggerMessage& message) {
            events.push_back("message done " + std::to_string(message._index + 1));
        };
        tutorial->TutorialEnd = [&](TutorialController*) { events.push_back("end"); };
    }
};

TEST(TutorialAssetTest, LetterCodesAndTheAddOperations) {
    EXPECT_EQ(TutorialAudioTypeHelper::GetType("i"), TutorialAudioType::Instruction);
    EXPECT_EQ(TutorialAudioTypeHelper::GetType("s"), TutorialAudioType::Success);
    EXPECT_EQ(TutorialAudioTypeHelper::GetType("e"), TutorialAudioType::Error);
    EXPECT_EQ(TutorialAudioTypeHelper::GetType("id"), TutorialAudioType::Idle);
    EXPECT_EQ(TutorialAudioTypeHelper::GetType("t"), TutorialAudioType::Trigger);
    // Upper case, an unknown letter and a trailing blank are all refused: the code is neither
    // trimmed nor folded to lower case.
    for (const char* other : {"I", "ID", "x", "", "id "}) {
        EXPECT_EQ(TutorialAudioTypeHelper::GetType(other), TutorialAudioType::NotDefined) << other;
    }

    // The constructor takes a number counted from 1 and stores the position, so 3 becomes index 2.
    // A fresh step skips by itself until an answer line is added to it.
    TutorialStep step(3);
    EXPECT_EQ(step._index, 2);
    EXPECT_TRUE(step._skipAutomatically);
    EXPECT_FLOAT_EQ(step._initialDelay, 1.0f);
    step.AddAudio(TutorialAudioType::Instruction, 0, "a");
    step.AddSubtitle(TutorialAudioType::Instruction, 0, "a.txt");
    // Only position 0 is filled, so position 7 does not leave a gap: the line lands at position 1.
    step.AddAudio(TutorialAudioType::Instruction, 7, "b");  // past the end: appended
    ASSERT_EQ(step._instructions.size(), 2u);
    EXPECT_EQ(step._instructions[0].SubtitleFilePath(), "a.txt");
    EXPECT_EQ(step._instructions[1].AudioFilePath(), "b");
    EXPECT_TRUE(step._skipAutomatically) << "instructions leave it";
    step.AddAudio(TutorialAudioType::Success, 0, "ok");
    EXPECT_FALSE(step._skipAutomatically) << "a step that answers waits for the player";
    EXPECT_EQ(step.GetSubtitledAudio(TutorialAudioType::Trigger, 0), nullptr);

    TutorialStep earlier(1);
    EXPECT_EQ(step.CompareTo(earlier), 1);
    EXPECT_EQ(earlier.CompareTo(step), -1);
    EXPECT_EQ(step.CompareTo(step), -1) << "never 0";

    TutorialTriggerMessage message(1);
    EXPECT_EQ(message.GetSubtitledAudio(TutorialAudioType::Instruction, 0), nullptr);
    // A message takes its lines under the Trigger kind, yet keeps them in _instructions like a
    // step.
    message.AddAudio(TutorialAudioType::Trigger, 0, "t");
    ASSERT_EQ(message._instructions.size(), 1u);
    EXPECT_EQ(message._instructions[0].AudioFilePath(), "t");
}

TEST(TutorialAssetTest, TheLocaleNameFallsBackToTheLanguageCodeAndABrokenAssetCountsAsNone) {
    platform::testing::LogCapture log;
    platform::testing::TempDir dir("tutorial-assets");
    // This game has no en_US file, so the lookup succeeds only through the language code.
    dir.Write("Tutorials/HideAndSeek/en.json", platform::json::Dump(TutorialAsset(Json::array({WaitingStep(1)}))));
    // Two ways to be broken: this text stops in the middle and fails to parse, while the next one
    // is valid JSON whose _instructions is a number and fails when the step is read.
    dir.Write("Tutorials/Pizza/en_US.json", "{\"_steps\": [ {\"_index\": 0,");
    dir.Write("Tutorials/Balance/en_US.json", "{\"_steps\": [ {\"_instructions\": 3} ]}");
    platform::Device::Options options;
    options.resourcesDir = dir.Path();
    platform::Device device(options);
    device.Run([&] {
        Localization::LocaleManager::SetDefaultLocale();
        const auto& locale = Localization::LocaleManager::Current();
        ASSERT_EQ(platform::EnumToString(locale.ReferenceType), "en_US");
        auto found = TutorialConfig::ToInstance("HideAndSeek", locale);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->_steps.size(), 1u);
        EXPECT_FLOAT_EQ(found->ErrorCooldownTime(), 3.0f);
        EXPECT_EQ(TutorialConfig::ToInstance("Pizza", locale), nullptr);
        EXPECT_EQ(TutorialConfig::ToInstance("Balance", locale), nullptr);
        // No file exists under either name, which gives null just as a broken asset does.
        EXPECT_EQ(TutorialConfig::ToInstance("React", locale), nullptr);
    });
    // Comparing only the start of the message leaves out the reason at its end, so the parser's
    // wording can change without failing the test.
    EXPECT_TRUE(log.ContainsPrefix("The tutorial asset 'Tutorials/Pizza/en_US' cannot be read"));
    EXPECT_TRUE(log.ContainsPrefix("The tutorial asset 'Tutorials/Balance/en_US' cannot be read"));
}

TEST(TutorialAssetTest, AnswerLinesComeFromTheStepThenFromTheGeneralLists) {
    // The second step is an empty object: it has no lines of its own, so its answers must come
    // from the general lists.
    auto config =
        TutorialConfig::FromJsonText(platform::json::Dump(TutorialAsset(Json::array({WaitingStep(1), Json::object()}))));
    ASSERT_NE(config, nullptr);
    // A fixed seed makes the random picks repeatable.
    platform::Random::InitState(3);
    EXPECT_EQ(config->GetAudio(0, TutorialAudioType::Success, 0)->AudioFilePath(), "Voice/s1ok");
    EXPECT_EQ(config->GetAudio(0, TutorialAudioType::Success, -1)->AudioFilePath(), "Voice/s1ok");
    // The step has one success line, so position 4 is past its end and the general line is used
    // instead of null.
    EXPECT_EQ(config->GetAudio(0, TutorialAudioType::Success, 4)->AudioFilePath(), "Voice/well-done");
    EXPECT_EQ(config->GetAudio(1, TutorialAudioType::Success, -1)->AudioFilePath(), "Voice/well-done");
    EXPECT_EQ(config->GetAudio(1, TutorialAudioType::Error, -1)->AudioFilePath(), "Voice/try-again");
    EXPECT_EQ(config->GetAudio(0, TutorialAudioType::Idle, -1)->AudioFilePath(), "Voice/still-there");
    // Instructions are no answer kind, so GetAudio returns null although the step has an
    // instruction; GetStepInstruction is the way to it.
    EXPECT_EQ(config->GetAudio(0, TutorialAudioType::Instruction, -1), nullptr);
    EXPECT_EQ(config->GetStepInstruction(0, 0)->AudioFilePath(), "Voice/s1i0");
    EXPECT_EQ(config->GetStepInstruction(0, 1), nullptr);
    EXPECT_EQ(config->GetStepInstruction(1, 0), nullptr);
}

TEST(TutorialControllerTest, AStepWithoutInstructionsPassesAtOnceAndTheLastEndsTheTutorial) {
    // No delay, no instructions and an automatic skip: the step starts, becomes ready and moves on
    // inside the StartTutorial call. The delay of the second step is what holds the chain there.
    Json quiet = {{"_index", 0}, {"_initialDelay", 0}, {"_skipAutomatically", true}};
    Json second = WaitingStep(2);
    second["_initialDelay"] = 0.5f;
    TutorialStage stage(TutorialAsset(Json::array({quiet, second})));
    stage.Do([](TutorialController& t) { t.StartTutorial(); });
    EXPECT_EQ(stage.TakeEvents(), (Strings{"start 1", "ready 1"}));
    EXPECT_EQ(stage.tutorial->CurrentStepIndex(), 1);
    // Just past the half-second delay and well before the one-second instruction ends, so the clip
    // is still playing when it is checked.
    stage.device.Advance(0.55);
    EXPECT_EQ(stage.TakeEvents(), (Strings{"start 2", "play 2.0"}));
    EXPECT_EQ(stage.Playing(), "s2i0");
    // A failure before the step is ready is not answered; a success now cuts the instruction short.
    stage.Do([](TutorialController& t) { t.PlayerActionPerformed(false, 0, -1); });
    EXPECT_EQ(stage.Playing(), "s2i0");
    stage.Do([](TutorialController& t) { t.PlayerActionPerformed(true, 0, -1); });
    EXPECT_EQ(stage.Playing(), "s2ok");
    // Lets the one-second answer end, which is what moves the tutorial past its last step. The
    // notes hold no "ready 2", because the success cut the instruction off before it could finish.
    stage.device.Advance(1.1);
    EXPECT_EQ(stage.TakeEvents(), (Strings{"end"}));
    EXPECT_FALSE(stage.tutorial->IsRunning());
    EXPECT_EQ(stage.tutorial->CurrentStepIndex(), -1);
}

TEST(TutorialControllerTest, TwoFailuresOneSecondApartGetOneErrorAnswer) {
    TutorialStage stage(TutorialAsset(Json::array({WaitingStep(1)})));
    stage.Do([](TutorialController& t) { t.StartTutorial(); });
    // The one-second instruction has to end first, since a failure is not answered before the step
    // is ready.
    stage.device.Advance(1.1);
    EXPECT_EQ(stage.TakeEvents(), (Strings{"start 1", "play 1.0", "ready 1"}));
    stage.Do([](TutorialController& t) { t.PlayerActionPerformed(false, 0, 0); });
    EXPECT_EQ(stage.Playing(), "s1no");
    // The answer has ended after one second, but only 1.2 of the 3 cooldown seconds have passed.
    // Silence here therefore comes from the closed gate and not from a clip still playing.
    stage.device.Advance(1.2);
    stage.Do([](TutorialController& t) { t.PlayerActionPerformed(false, 0, 0); });
    EXPECT_EQ(stage.Playing(), "") << "within the cooldown: no answer";
    // 1.2 and 2.0 make 3.2 seconds since the first failure, just past the cooldown of 3.
    stage.device.Advance(2.0);
    stage.Do([](TutorialController& t) { t.PlayerActionPerformed(false, 0, -1); });
    EXPECT_EQ(stage.Playing(), "s1no") << "after it the gate is open again";
}

TEST(TutorialControllerTest, ACooldownCancelledWithThePooledTimersIsReopenedByTheNextStart) {
    TutorialStage stage(TutorialAsset(Json::array({WaitingStep(1)})));
    stage.Do([](TutorialController& t) { t.StartTutorial(); });
    stage.device.Advance(1.1);
    stage.Do([](TutorialController& t) {
        // The failure closes the gate and starts the timer that would open it. KillAll then
        // removes that timer, so the gate stays closed until the next start opens it.
        t.PlayerActionPerformed(false, 0, 0);
        t.StopTutorial();
        tessel::Waiter::KillAll();
    });
    EXPECT_FALSE(stage.tutorial->ErrorAnswersOpen());
    stage.device.Advance(5.0);
    stage.Do([](TutorialController& t) { t.StartTutorial(); });
    EXPECT_TRUE(stage.tutorial->ErrorAnswersOpen());
    // The new run plays the instruction again, and the step must be ready before the failure can
    // be answered.
    stage.device.Advance(1.1);
    stage.Do([](TutorialController& t) { t.PlayerActionPerformed(false, 0, 0); });
    EXPECT_EQ(stage.Playing(), "s1no");
}

TEST(TutorialControllerTest, JumpsSkipStepsAndAJumpPastTheEndEndsTheTutorialOnce) {
    struct Case {
        int fromStep;  // 1-based
        int jump;
        std::string next;  // the next step's start, or "end"
    };
    // The new index is the old one plus 1 plus the jump, with five steps in all. Step 2 has index
    // 1, so a jump of 1 gives 3, which is step 4. Step 4 with a jump of 1 gives 5, the first index
    // past the end; a jump of 5 from step 2 gives 7, further past it; and step 5 ends with a jump
    // of 0.
    for (const Case& c : {Case{2, 1, "start 4"}, Case{4, 1, "end"}, Case{2, 5, "end"}, Case{5, 0, "end"}}) {
        SCOPED_TRACE("from step " + std::to_string(c.fromStep) + " jumping " + std::to_string(c.jump));
        Json steps = Json::array();
        for (int i = 1; i <= 5; ++i) {
            // Without instructions a step is ready as soon as it is entered. Its own success lines
            // are emptied below, so each success is answered by the general line.
            Json step = WaitingStep(i, 0);
            step["_successMessages"] = Json::array();
            steps.push_back(step);
        }
        // The first step passes by itself, so the start already lands on step 2. That is why the
        // loop below counts from 2 and does nothing for a case that begins there.
        steps[0]["_skipAutomatically"] = true;
        TutorialStage stage(TutorialAsset(steps));
        stage.Do([](TutorialController& t) { t.StartTutorial(); });
        for (int step = 2; step < c.fromStep; ++step) {
            stage.Do([](TutorialController& t) { t.PlayerActionPerformed(true, 0, 0); });
            stage.device.Advance(1.1);  // the general success line
        }
        ASSERT_EQ(stage.tutorial->CurrentStepIndex(), c.fromStep - 1);
        // Drops the notes made on the way to the starting step, so the next ones belong to the
        // jump alone.
        stage.TakeEvents();
        stage.Do([&](TutorialController& t) { t.PlayerActionPerformed(true, c.jump, 0); });
        EXPECT_EQ(stage.Playing(), "well-done");
        stage.device.Advance(1.1);
        Strings events = stage.TakeEvents();
        ASSERT_FALSE(events.empty());
        // Only the first note is compared, because a step without instructions adds its "ready"
        // right after its "start".
        EXPECT_EQ(events.front(), c.next);
        // Counts the notes to show that the end is announced once, even when the jump goes far
        // beyond the last step, and not at all when a step follows.
        EXPECT_EQ(std::count(events.begin(), events.end(), "end"), c.next == "end" ? 1 : 0);
        if (c.next == "end") {
            EXPECT_FALSE(stage.tutorial->IsRunning());
        }
    }
}

TEST(TutorialControllerTest, TriggerMessagesWaitForTheReadyStepAndRepeatOnlyWhenAllowed) {
    Json messages = Json::array(
        {{{"_index", 0}, {"_instructions", Json::array({VoiceLine("once")})}},
         {{"_index", 1}, {"_shouldRepeat", true}, {"_instructions", Json::array({VoiceLine("again")})}}});
    TutorialStage stage(TutorialAsset(Json::array({WaitingStep(1)}), messages));
    stage.Do([](TutorialController& t) {
        t.StartTutorial();
        // Refused because the step's instruction is still playing. The refusal does not mark the
        // message as played, so the first round below can still play it.
        t.PlayTriggerMessage(0);
    });
    EXPECT_EQ(stage.Playing(), "s1i0") << "not before the step is ready";
    stage.device.Advance(1.1);
    stage.TakeEvents();
    // The first message may not repeat and is heard in round 0 only; the second has _shouldRepeat
    // and is heard in both rounds.
    for (int round = 0; round < 2; ++round) {
        stage.Do([](TutorialController& t) { t.PlayTriggerMessage(0); });
        EXPECT_EQ(stage.Playing(), round == 0 ? "once" : "") << round;
        // Runs out the one-second line, if there is one, so that the next check cannot see a clip
        // left over from the previous call.
        stage.device.Advance(1.1);
        stage.Do([](TutorialController& t) { t.PlayTriggerMessage(1); });
        EXPECT_EQ(stage.Playing(), "again") << round;
        stage.device.Advance(1.1);
    }
    // Six notes for four calls: one pair for the first message, two pairs for the second, and
    // nothing for the refused repeat.
    EXPECT_EQ(stage.TakeEvents(), (Strings{"message 1", "message done 1", "message 2", "message done 2",
                                           "message 2", "message done 2"}));
    EXPECT_EQ(stage.tutorial->CurrentTriggerMessageIndex(), 1);
}

TEST(TutorialControllerTest, StopDuringADelayKeepsTheInstructionsFromStartingAndTheAssetUnchanged) {
    Json first = WaitingStep(1, 1, 2.0f);
    TutorialStage stage(TutorialAsset(Json::array({first, WaitingStep(2)})));
    const std::string stored = stage.dir.Read("Tutorials/HideAndSeek/en.json");
    stage.Do([](TutorialController& t) { t.StartTutorial(); });
    stage.device.Advance(1.0);
    stage.Do([](TutorialController& t) { t.StopTutorial(); });
    // The clock now stands at 3 seconds, past the 2-second delay that was pending at the stop. An
    // empty event list shows that the delay led to nothing.
    stage.device.Advance(2.0);
    EXPECT_TRUE(stage.TakeEvents().empty());
    // A stop sets this index to 0, unlike the -1 it has before the first start.
    EXPECT_EQ(stage.tutorial->CurrentStepInstructionIndex(), 0);

    stage.Do([](TutorialController& t) { t.StartTutorial(); });
    // Two seconds of delay and one of instruction, with a small margin, bring the step to ready.
    stage.device.Advance(3.2);
    stage.Do([](TutorialController& t) { t.PlayerActionPerformed(true, 0, 0); });
    EXPECT_TRUE(stage.tutorial->Config()->_steps[0].IsCompleted);
    stage.Do([](TutorialController& t) { t.StopTutorial(); });
    // The flags live in the config the controller keeps for its next run, so the stop has to clear
    // them there.
    EXPECT_FALSE(stage.tutorial->Config()->_steps[0].IsCompleted);
    EXPECT_FALSE(stage.tutorial->Config()->_steps[0].IsReady);

    stage.device.Run([&] {
        // Loads the asset anew to show that the flags of the run did not reach what the resources
        // give out.
        auto fresh = TutorialConfig::ToInstance("HideAndSeek", Localization::LocaleManager::Current());
        EXPECT_FALSE(fresh->_steps[0].IsReady);
    });
    // The file on disk is compared with its text from before both runs, since playing must not
    // write to the asset.
    EXPECT_EQ(stage.dir.Read("Tutorials/HideAndSeek/en.json"), stored);
}

TEST(TutorialControllerTest, NoAssetOrNoStepsStartsNothing) {
    // The asset loads but holds no steps, so StartTutorial returns before it marks the tutorial as
    // running or raises an event.
    TutorialStage empty(TutorialAsset(Json::array()));
    empty.Do([](TutorialController& t) { t.StartTutorial(); });
    EXPECT_FALSE(empty.tutorial->IsRunning());
    EXPECT_TRUE(empty.TakeEvents().empty());
}

}  // namespace
}  // namespace Mindloft::MiniGames
