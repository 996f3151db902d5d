/*
 * Plays whole sessions of Hide and Seek on a simulated device and checks score, streak, levels,
 * timer, pause and logged shots. Each test starts a game through the stage, waits for the robot to
 * hide, then fires finds or misses and steps time forward. Game objects are read inside
 * device.Run, while waiting and stepping happen between those calls. Several tests shorten the
 * manager's waits before starting, so their step lengths depend on the values set there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/QualitySettings.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"
#include "training/minigames/arena/PlayerStand.h"
#include "training/minigames/arena/PlayerStandPanel.h"
#include "training/minigames/hideandseek/Distractor.h"
#include "training/minigames/hideandseek/HiddingSpot.h"
#include "training/minigames/hideandseek/LightHitFeedback.h"
#include "training/minigames/hideandseek/PointsFeedback.h"
#include "training/minigames/testing/HideAndSeekStage.h"

namespace Mindloft::MiniGames::HideAndSeek {
namespace {

using testing::HideAndSeekStage;

// Gives the value of the first entry with this key. A missing key gives an empty string, which
// matches neither "0" nor "1", so the comparison fails.
std::string MomentValue(const tessel::IGameMoment& moment, const std::string& key) {
    for (const auto& [name, value] : moment.GetData()) {
        if (name == key) {
            return value;
        }
    }
    return "";
}

// Adds to the stage a reader for the score panels and a way to shorten the waits between hides.
class HideAndSeekGameTest : public HideAndSeekStage {
protected:
    std::string StandText(Rooms::Void::PositionType position) {
        std::string text;
        device.Run([&] {
            auto* stand = platform::FindFirst<Rooms::Void::PlayerStand>();
            auto* panel = stand ? stand->GetPanel(position) : nullptr;
            // A missing stand, panel or label gives empty text, so a test fails on its comparison
            // and not on a null pointer.
            text = panel && panel->_label ? panel->_label->GetText() : "";
        });
        return text;
    }
    // Shortens the waits of a hide so that many hides fit in a test.
    void QuickHides() {
        device.Run([&] {
            // Half a second to teleport and one second between levels; the level test's step of
            // 0.9 seconds relies on the second value.
            manager->secondsToTeleport = 0.5f;
            manager->timeBetweenLevels = 1.0f;
        });
    }
};

TEST_F(HideAndSeekGameTest, TheRingLiesAroundTheStandAndTheHideAreaIsSizedToIt) {
    device.Run([&] {
        ASSERT_EQ(manager->HiddingSpots().size(), 8u);
        const glm::vec3 centre = manager->HiddingSpotsGenerator()->entity()->Position();
        for (const auto& spot : manager->HiddingSpots()) {
            // The positions come from sines, cosines and a random turn, so the distance is
            // compared with a tolerance.
            EXPECT_NEAR(glm::distance(spot->entity()->Position(), centre), 4.0f, 1e-4f);
        }
        // The area is scaled to the ring's radius of 4 across the ground, while its height stays
        // at 1.
        EXPECT_EQ(manager->HiddingSpotsGenerator()->Effect()->LocalScale(), glm::vec3(4.0f, 1.0f, 4.0f));
    });
}

TEST_F(HideAndSeekGameTest, LoadingLimitsLightsAndSendsTheRobotToItsPlaceUnloadingReleasesThem) {
    StartGame();
    device.Run([&] {
        EXPECT_EQ(platform::QualitySettings::Current().pixelLightCount, 1);
        // The default session of 180 seconds reads as three minutes.
        EXPECT_EQ(manager->RevealGun()->CountdownTime(), "3:00");
        EXPECT_FALSE(guide->CanMove());
    });
    device.Run([&] { controller->EndGame(); });
    device.Run([&] {
        EXPECT_EQ(platform::QualitySettings::Current().pixelLightCount, 0);
        EXPECT_TRUE(guide->CanMove());
        EXPECT_FALSE(robot->isHidding);
    });
}

TEST_F(HideAndSeekGameTest, AFindAtThreeTimesFiftyPointsAddsOneHundredFiftyAndShowsThem) {
    StartGame();
    ASSERT_TRUE(WaitUntilHiding());
    // Makes sure the beep is sounding first; otherwise the later check for silence would prove
    // nothing.
    ASSERT_GE(Playing("HideAndSeek-RobotBeepContinuous"), 1);
    Find(3);
    device.Run([&] {
        EXPECT_EQ(score->currentScore, 150);
        // The find counts at streak 1 and then raises it to 2, which is why the label below still
        // shows no chain.
        EXPECT_EQ(score->currentStreak, 2);
        EXPECT_TRUE(robot->found);
        auto labels = platform::FindAll<tessel::PointsFeedback>();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->pointsValueText->Text(), "+150");
        EXPECT_FALSE(labels[0]->comboChainValueText->entity()->ActiveSelf())
            << "a streak of 1 shows no chain";
        const auto& moments = controller->SessionGameData()->GetMoments();
        // ASSERT leaves only this lambda, which is enough to keep front() from being called on an
        // empty list.
        ASSERT_TRUE(moments && moments->size() == 1);
        EXPECT_EQ(MomentValue(*moments->front(), "Success"), "1");
        EXPECT_EQ(MomentValue(*moments->front(), "Turn"), "0");
    });
    // Searches for the number inside the text, so other words on the panel do not matter.
    EXPECT_NE(StandText(Rooms::Void::PositionType::FrontRight).find("150"), std::string::npos);
    EXPECT_EQ(Playing("HideAndSeek-RobotBeepContinuous"), 0);
    // The robot has not hidden again, so this second hit must leave the score at 150.
    Find(3);
    device.Run([&] { EXPECT_EQ(score->currentScore, 150) << "a found robot is found once"; });
}

TEST_F(HideAndSeekGameTest, EveryFifthFindMovesUpALevelAfterThePauseWithinTheTable) {
    // Start level, level during the five finds, and level after the pause: 0 moves up to 1, 4 is
    // the last and stays, and 9 is brought down to 4 from the start.
    const struct { int32_t start, before, after; } cases[] = {{0, 0, 1}, {4, 4, 4}, {9, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        QuickHides();
        StartGame(c.start);
        for (int find = 1; find <= 5; ++find) {
            // A robot can be found once per hide, so each of the five finds needs a new hide.
            ASSERT_TRUE(WaitUntilHiding());
            device.Run([&] { EXPECT_EQ(manager->currentLevel, c.before); });
            Find(1);
        }
        // The fifth find clears the count and the streak at once, although the level has not
        // changed yet.
        device.Run([&] {
            EXPECT_EQ(manager->finds, 0);
            EXPECT_EQ(score->currentStreak, 1);
        });
        // Stops just short of the one-second pause set by QuickHides, so the old level must still
        // be in force.
        Step(0.9);
        device.Run(
            [&] { EXPECT_EQ(manager->currentLevel, c.before) << "not before the pause between levels"; });
        ASSERT_TRUE(WaitUntilHiding());
        device.Run([&] {
            EXPECT_EQ(manager->currentLevel, c.after);
            // The gun's size is a tenth of the cone size in the rules, so a cone size of 5 would
            // give 0.5. The comparison is exact.
            EXPECT_EQ(manager->RevealGun()->CurrentSize(),
                      0.1f * static_cast<float>(
                                 manager->levelsRules[static_cast<size_t>(c.after)].flashlightConeSize));
            EXPECT_EQ(score->basePoints, manager->levelsRules[static_cast<size_t>(c.after)].basePoints);
        });
        device.Run([&] {
            // The same manager serves all the cases, so the session is ended here before the next
            // one starts.
            manager->FinishGame(false);
            controller->EndGame();
        });
        Step(0.1);
    }
}

TEST_F(HideAndSeekGameTest, AStreakFallsBackAfterFiveSecondsOfHidingAndItsClockStopsWhileTheRobotIsAway) {
    StartGame();
    // Two finds take the streak from 1 to 3, so a fall to 1 can be told from a loss of one step.
    for (int find = 0; find < 2; ++find) {
        ASSERT_TRUE(WaitUntilHiding());
        Find(1);
    }
    device.Run([&] { ASSERT_EQ(score->currentStreak, 3); });
    ASSERT_TRUE(StepUntil([&] { return !robot->isHidding; }, 5.0)) << "the robot hides again";
    float away = 0;
    // Noted once the robot has gone; the value must be the same three seconds later, while it is
    // still away.
    device.Run([&] { away = score->timeInCurrentStreak; });
    Step(3.0);
    device.Run([&] {
        EXPECT_FALSE(robot->isHidding);
        EXPECT_EQ(score->timeInCurrentStreak, away);
    });
    ASSERT_TRUE(WaitUntilHiding());
    // The two steps bracket the limit of five seconds: the streak still holds after 4.8 seconds of
    // hiding and is lost by 5.1.
    Step(4.8);
    device.Run([&] { EXPECT_EQ(score->currentStreak, 3); });
    Step(0.3);
    device.Run([&] { EXPECT_EQ(score->currentStreak, 1); });
}

TEST_F(HideAndSeekGameTest, AMissLeavesAMarkerOnTheRingAndAMissAfterTheFindIsIgnored) {
    StartGame();
    ASSERT_TRUE(WaitUntilHiding());
    Find(1);
    // Fired after the robot was found: the one logged moment is the find's, no marker appears and
    // the streak keeps its 2.
    Miss();
    device.Run([&] {
        EXPECT_EQ(MomentCount(), 1);
        EXPECT_TRUE(platform::FindAll<LightHitFeedback>().empty());
        EXPECT_FALSE(manager->lastWasMiss);
        EXPECT_EQ(score->currentStreak, 2);
    });
    ASSERT_TRUE(WaitUntilHiding());
    // In a new hide the miss does count: it logs a second moment and drops the streak from 2 to 1.
    Miss();
    device.Run([&] {
        EXPECT_EQ(MomentCount(), 2);
        EXPECT_EQ(MomentValue(*controller->SessionGameData()->GetMoments()->back(), "Success"), "0");
        EXPECT_TRUE(manager->lastWasMiss);
        EXPECT_EQ(score->currentStreak, 1);
        auto markers = platform::FindAll<LightHitFeedback>();
        ASSERT_EQ(markers.size(), 1u);
        platform::Entity* gun = manager->RevealGun()->entity();
        // The marker belongs 4 units along the gun's forward direction, the same distance as the
        // ring's radius.
        EXPECT_LT(glm::distance(markers[0]->entity()->Position(), gun->Position() + gun->Forward() * 4.0f),
                  1e-3f);
    });
}

TEST_F(HideAndSeekGameTest, TheTimerEndingInThePauseAfterAFindEndsTheGameAndTheLevelChangeDoesNothing) {
    device.Run([&] {
        // Set before StartGame so that the session begins with these values.
        manager->gameSessionTime = 8.0f;
        manager->secondsToTeleport = 1.0f;
    });
    StartGame();
    device.Run([&] { EXPECT_EQ(manager->RevealGun()->CountdownTime(), "0:08"); });
    ASSERT_TRUE(WaitUntilHiding());
    // Leaves under two seconds on the clock, so the time runs out soon after the find, within the
    // three seconds allowed below.
    ASSERT_TRUE(StepUntil([&] { return manager->sessionTimerValue < 2.0f; }, 8.0));
    Find(1);
    ASSERT_TRUE(StepUntil([&] { return result != nullptr; }, 3.0));
    EXPECT_TRUE(result->GameCompleted);
    // One find at multiplier 1 on a level of 50 points.
    EXPECT_EQ(result->Score, 50.0f);
    EXPECT_EQ(result->CurrentLevel(), 1);
    // Gives a level change still waiting from the find time to come due; it must then neither hide
    // the robot nor place distractors.
    Step(3.0);
    device.Run([&] {
        EXPECT_FALSE(manager->gameStarted);
        EXPECT_EQ(manager->RevealGun(), nullptr);
        EXPECT_FALSE(robot->isHidding);
        EXPECT_FALSE(robot->IsAppearancePending()) << "the pending level change hid nothing";
        EXPECT_TRUE(platform::FindAll<Distractor>(true).empty());
    });
}

TEST_F(HideAndSeekGameTest, PausingSilencesTheBeepingAndHidesTheDistractorsResumingBringsBoth) {
    // Level 2 is used because it places two distractors, which gives the pause something to hide.
    StartGame(2);
    ASSERT_TRUE(WaitUntilHiding());
    Step(0.2);
    auto activeDistractors = [&] {
        int active = 0;
        device.Run([&] {
            for (Distractor* distractor : platform::FindAll<Distractor>(true)) {
                // ActiveInHierarchy also sees a distractor switched off through its parent, so
                // either way of hiding counts.
                active += distractor->entity()->ActiveInHierarchy() ? 1 : 0;
            }
        });
        return active;
    };
    EXPECT_EQ(activeDistractors(), 2);
    EXPECT_GE(Playing("HideAndSeek-RobotBeepContinuous"), 1);
    // Checked before the pause so that the later false is known to come from pausing.
    device.Run([&] { ASSERT_TRUE(manager->RevealGun()->ShootingEnabled()); });
    device.Run([&] { controller->Pause(true, false); });
    Step(0.1);
    EXPECT_EQ(Playing("HideAndSeek-RobotBeepContinuous"), 0);
    EXPECT_EQ(activeDistractors(), 0);
    device.Run([&] { EXPECT_FALSE(manager->RevealGun()->ShootingEnabled()); });
    device.Run([&] { controller->Resume(tessel::ResumeActionType::Resume); });
    // Time for sound and objects to return before all three are compared with their state before
    // the pause.
    Step(0.2);
    EXPECT_GE(Playing("HideAndSeek-RobotBeepContinuous"), 1);
    EXPECT_EQ(activeDistractors(), 2);
    device.Run([&] { EXPECT_TRUE(manager->RevealGun()->ShootingEnabled()); });
}

}  // namespace
}  // namespace Mindloft::MiniGames::HideAndSeek
