/*
 * Plays the hide-and-seek tutorial on a platform::Device with scripted looks and trigger presses,
 * and checks its steps, robot, gun, subtitles and hand-over to the game as game time is stepped.
 * One table test covers the voice line paths; the rest share a fixture whose helpers wait for a
 * step, look, shoot or collect subtitles. The helpers step time outside device.Run and send input
 * inside it. Steps have to be played in order, so tests of the shooting step first answer the
 * three gaze steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Device.h"
#include "platform/headset/InputScript.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"
#include "training/minigames/hideandseek/GazeDetector.h"
#include "training/minigames/testing/HideAndSeekStage.h"
#include "training/platform/audio/TutorialSubtitles.h"

namespace Mindloft::MiniGames::HideAndSeek {
namespace {

using testing::HideAndSeekStage;
using Phase = Tutorial::Step;

// The locale is set before the component is made, so the check holds whether the paths are built
// on creation or on reading. For zh_CN the first call gives "Tutorials/HideAndSeek/zh/gaze_call_1"
// for audio and subtitles alike, with no file extension.
TEST(HideAndSeekTutorialLinesTest, EveryVoiceLineIsReadFromTheLanguagesFolderForClipAndSubtitles) {
    const struct {
        Localization::Locale locale;
        const char* folder;
    } cases[] = {{Localization::Locale::en_US, "en"}, {Localization::Locale::zh_CN, "zh"}};
    platform::Device device;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        device.Run([&] {
            Localization::LocaleManager::SetLocale(c.locale);
            auto* tutorial = platform::Entity::Create("Tutorial")->AddComponent<Tutorial>();
            const std::string expected = std::string("Tutorials/HideAndSeek/") + c.folder + "/gaze_call_1";
            EXPECT_EQ(tutorial->robotGazeCall1.AudioFilePath(), expected);
            EXPECT_EQ(tutorial->robotGazeCall1.SubtitleFilePath(), expected);
            EXPECT_EQ(tutorial->robotGazeIdleAlert3.AudioFilePath(),
                      std::string("Tutorials/HideAndSeek/") + c.folder + "/gaze_idle_alert_3");
        });
    }
}

class HideAndSeekTutorialTest : public HideAndSeekStage {
protected:
    // Gives -1 while the tutorial is not running, so a wait for the index to leave a step also
    // ends when the whole tutorial does.
    int32_t StepIndex() const {
        return tutorial->tutorialManager->IsRunning() ? tutorial->tutorialManager->CurrentStepIndex() : -1;
    }
    bool WaitForStep(Phase step, double seconds = 40.0) {
        return StepUntil([&] { return StepIndex() == static_cast<int32_t>(step); }, seconds);
    }
    // The subtitles shown while stepping, each with the game time it came up at.
    std::vector<std::pair<double, std::string>> Subtitles(double seconds) {
        std::vector<std::pair<double, std::string>> shown;
        // The last text lives in the fixture, so a line still showing when one call ends is not
        // reported again by the next.
        std::string& last = m_LastSubtitle;
        StepUntil(
            [&] {
                auto all = platform::FindAll<UI::TutorialSubtitles>(true);
                UI::TutorialSubtitles* subtitles = all.empty() ? nullptr : all.front();
                const std::string text = subtitles && subtitles->Shown() ? subtitles->Text() : "";
                if (!text.empty() && text != last) {
                    shown.emplace_back(platform::Time::Now(), text);
                }
                // Stored even when empty, so the same line counts again after a gap. Returning
                // false keeps StepUntil going for the full time.
                last = text;
                return false;
            },
            seconds);
        return shown;
    }
    void LookAt(glm::vec3 point) {
        device.Run([&] {
            platform::InputScript::Run(
                device, "look", {std::to_string(point.x), std::to_string(point.y), std::to_string(point.z)});
        });
    }
    void LookAtRobot() { LookAt(guide->entity()->Position()); }
    void LookAway() { LookAt(guide->entity()->Position() + glm::vec3(0.0f, -20.0f, 0.0f)); }
    void ShootAt(glm::vec3 point) {
        device.Run([&] {
            platform::InputScript::Run(
                device, "aim",
                {"right", std::to_string(point.x), std::to_string(point.y), std::to_string(point.z)});
        });
        // The aim gets two frames before the trigger is pressed, and the press two more before the
        // caller looks at the outcome.
        Step(kFrame * 2);
        device.Run([&] { platform::InputScript::Run(device, "press", {"trigger", "right"}); });
        Step(kFrame * 2);
    }
    // Plays one gaze step: a gaze detector shows that the step now waits for the player's look,
    // and turning to the robot should then end the step. False means a wait ran out: 40 seconds
    // for the step, 15 for the detector or 10 for the step to end.
    bool LookedAtWhenAppeared(Phase step) {
        if (!WaitForStep(step)) {
            return false;
        }
        if (!StepUntil([&] { return tutorial->RobotGazeDetector() != nullptr; }, 15.0)) {
            return false;
        }
        Step(0.2);
        LookAtRobot();
        return StepUntil([&] { return StepIndex() != static_cast<int32_t>(step); }, 10.0);
    }
    bool WaitForGun() {
        return StepUntil([&] { return manager->RevealGun() != nullptr; }, 2.0);
    }

    std::string m_LastSubtitle;
};

TEST_F(HideAndSeekTutorialTest, TheNineStepsRunWithLooksAndShotsAndTheGameFollows) {
    StartTutorial();
    ASSERT_TRUE(WaitForStep(Phase::TeleportDemo, 20.0));
    device.Run([&] { EXPECT_FALSE(guide->CanMove()) << "the intro stops the robot's own moves"; });
    ASSERT_TRUE(WaitForStep(Phase::LookingAtRobotLeft, 30.0));
    device.Run([&] { EXPECT_EQ(manager->secondsToTeleportQuickly, 1.5f); });
    for (Phase step : {Phase::LookingAtRobotLeft, Phase::LookingAtRobotBack, Phase::LookingAtRobotRight}) {
        SCOPED_TRACE(static_cast<int>(step));
        ASSERT_TRUE(LookedAtWhenAppeared(step));
        device.Run([&] {
            // The detector has to be gone after a gaze step, or LookedAtWhenAppeared would take
            // the old one for that of the next step.
            EXPECT_EQ(tutorial->RobotGazeDetector(), nullptr);
            EXPECT_FALSE(tutorial->idleAlert);
        });
    }
    ASSERT_TRUE(WaitForStep(Phase::FindingRobot));
    EXPECT_TRUE(WaitForGun()) << "the gun is handed out with step 6";
    ASSERT_TRUE(WaitUntilHiding(15.0));
    Step(0.3);
    // Three units above the robot counts as a miss, which must leave the step running so that the
    // direct shot below can end it and clear the outline.
    ShootAt(guide->entity()->Position() + glm::vec3(0.0f, 3.0f, 0.0f));
    device.Run([&] {
        EXPECT_TRUE(guide->IsOutlined()) << "a miss in step 6 outlines the robot";
        EXPECT_TRUE(tutorial->missedRobot);
    });
    ShootAt(guide->entity()->Position());
    ASSERT_TRUE(StepUntil([&] { return StepIndex() != static_cast<int32_t>(Phase::FindingRobot); }, 10.0));
    device.Run([&] {
        EXPECT_FALSE(guide->IsOutlined());
        // rfind from position 0 can match only at index 0, so this checks that the state name
        // starts with the prefix.
        EXPECT_EQ(guide->Animator()->GetCurrentStateInfo().name.rfind("Gizmet_", 0), 0u);
    });
    ASSERT_TRUE(WaitForStep(Phase::FindingRobotWithoutHelp));
    ASSERT_TRUE(WaitUntilHiding(15.0));
    Step(0.3);
    ShootAt(guide->entity()->Position());
    ASSERT_TRUE(StepUntil([&] { return manager->gameStarted; }, 30.0))
        << "the outro, then the countdown and play";
    device.Run([&] {
        EXPECT_EQ(controller->SessionGameData()->TutorialFinishCount, 1);
        EXPECT_NE(manager->RevealGun(), nullptr) << "the game hands out its own gun";
    });
}

// The second miss comes one second after the first, and three seconds are watched in total. Both
// windows are summed, so the single error line may fall in either, and one that spans the two
// counts once.
TEST_F(HideAndSeekTutorialTest, TwoMissesASecondApartInStepSixPlayOneErrorLine) {
    StartTutorial();
    ASSERT_TRUE(WaitForStep(Phase::LookingAtRobotLeft, 40.0));
    for (Phase step : {Phase::LookingAtRobotLeft, Phase::LookingAtRobotBack, Phase::LookingAtRobotRight}) {
        ASSERT_TRUE(LookedAtWhenAppeared(step));
    }
    ASSERT_TRUE(WaitForStep(Phase::FindingRobot));
    ASSERT_TRUE(WaitUntilHiding(15.0));
    Miss();
    auto first = Subtitles(1.0);
    Miss();
    auto second = Subtitles(2.0);
    int errors = 0;
    for (const auto& line : first) {
        errors += line.second == "Not quite. Try again!" ? 1 : 0;
    }
    for (const auto& line : second) {
        errors += line.second == "Not quite. Try again!" ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
    device.Run([&] { EXPECT_TRUE(guide->IsOutlined()); });
}

// Times are measured from the moment idleAlert turns on. The first call comes at 4 seconds and the
// second at 15, not 19, so the 15-second marks run from the alert and not from the previous call.
// The 31-second window takes in the mark at 30 and ends well before 45.
TEST_F(HideAndSeekTutorialTest, LookingAwayBringsTheCallBackEveryFifteenThenEveryFourSeconds) {
    StartTutorial();
    ASSERT_TRUE(WaitForStep(Phase::LookingAtRobotLeft, 40.0));
    LookAway();
    ASSERT_TRUE(StepUntil([&] { return tutorial->idleAlert; }, 10.0));
    const double on = platform::Time::Now();
    auto calls = Subtitles(31.0);
    std::vector<double> callTimes;
    for (const auto& [time, text] : calls) {
        if (text == "I am over here, on your left!") {
            callTimes.push_back(time - on);
        }
    }
    ASSERT_EQ(callTimes.size(), 3u) << "on arrival and at 15 and 30 seconds";
    EXPECT_NEAR(callTimes[0], 4.0, 0.3);
    EXPECT_NEAR(callTimes[1], 15.0, 0.3);
    EXPECT_NEAR(callTimes[2], 30.0, 0.3);

    LookAtRobot();
    ASSERT_TRUE(WaitForStep(Phase::LookingAtRobotBack, 10.0));
    LookAway();
    ASSERT_TRUE(StepUntil([&] { return tutorial->idleAlert; }, 10.0));
    // Reminders 4 seconds apart fit at least three times into 13 seconds. The loop also fails on a
    // subtitle other than the two expected, so an unrelated line cannot make up the count.
    auto later = Subtitles(13.0);
    int reminders = 0;
    for (const auto& [time, text] : later) {
        EXPECT_TRUE(text == "Can you find me? Turn around!" || text == "Look over here, on your right!")
            << text;
        ++reminders;
    }
    EXPECT_GE(reminders, 3) << "every 4 seconds";
}

// The tutorial has to be stopped and the hide area hidden by the time Resume returns, since both
// are checked in the same Run. The gun is checked one frame later, and gameStarted must still be
// false because the countdown comes first.
TEST_F(HideAndSeekTutorialTest, SkippingHowToPlayTakesTheGunAndTheHideAreaAwayBeforeTheGame) {
    StartTutorial();
    ASSERT_TRUE(WaitForStep(Phase::LookingAtRobotLeft, 40.0));
    for (Phase step : {Phase::LookingAtRobotLeft, Phase::LookingAtRobotBack, Phase::LookingAtRobotRight}) {
        ASSERT_TRUE(LookedAtWhenAppeared(step));
    }
    ASSERT_TRUE(WaitForStep(Phase::FindingRobot));
    ASSERT_TRUE(WaitForGun());
    device.Run([&] {
        controller->Pause(true, false);
        controller->Resume(tessel::ResumeActionType::SkipHowToPlay);
        EXPECT_FALSE(tutorial->tutorialManager->IsRunning());
        EXPECT_FALSE(manager->HiddingSpotsGenerator()->_animator->GetBool("show"));
        EXPECT_FALSE(manager->gameStarted) << "the game comes after the countdown";
    });
    Step(kFrame);
    device.Run([&] { EXPECT_EQ(manager->RevealGun(), nullptr); });
}

}  // namespace
}  // namespace Mindloft::MiniGames::HideAndSeek
