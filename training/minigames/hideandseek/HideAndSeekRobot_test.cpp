/*
 * Checks the robot's choice of spot, its teleport times and its reveal animations on the stage
 * that HideAndSeekStage sets up. Work on game objects is done inside device.Run, while Step lets
 * time pass between such blocks. Timed checks look shortly before and shortly after the expected
 * moment, and random choices are either replayed from a seed or tested over many draws.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "training/minigames/hideandseek/HiddingSpot.h"
#include "training/minigames/hideandseek/HideAndSeekRobotAnimator.h"
#include "training/minigames/testing/HideAndSeekStage.h"

namespace Mindloft::MiniGames::HideAndSeek {
namespace {

using testing::HideAndSeekStage;

class HideAndSeekRobotTest : public HideAndSeekStage {
protected:
    // The spot the robot takes when the draws of this seed pick, of N spots, the try'th candidate.
    glm::vec3 SpotOfDraw(uint32_t seed, int tryNumber) {
        // Repeats the same Range calls as SwitchPosition from the same seed, so its result after
        // tryNumber draws is the spot the robot will try at that point. A change in how
        // SwitchPosition draws has to be made here too.
        glm::vec3 spot(0.0f);
        device.Run([&] {
            platform::Random::InitState(seed);
            const auto& spots = manager->HiddingSpots();
            for (int i = 0; i < tryNumber; ++i) {
                spot =
                    spots[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(spots.size())))]
                        ->entity()
                        ->Position();
            }
        });
        return spot;
    }
};

TEST_F(HideAndSeekRobotTest, ASpotFarEnoughIsTakenAtOnceAndWithNoneTheLastTriedIsKept) {
    const struct {
        float variation;
        // At 3.5 the first draw must pass. At 100 none does, so all draws are used and the eighth
        // is kept, which relies on the stage having eight spots.
        int takenTry;
    } cases[] = {{3.5f, 1}, {100.0f, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variation);
        const glm::vec3 expected = SpotOfDraw(5, c.takenTry);
        device.Run([&] {
            manager->spawnPointDistanceVariation = c.variation;
            // Seeded again right before the switch, since the replay above has already used up
            // draws.
            platform::Random::InitState(5);
            robot->SwitchPosition();
            EXPECT_TRUE(robot->IsAppearancePending());
        });
        // The robot must still be away at 3.9 seconds and hiding by 4.2, which brackets a
        // four-second wait.
        Step(3.9);
        device.Run([&] { EXPECT_FALSE(robot->isHidding) << "the robot waits secondsToTeleport away"; });
        ASSERT_TRUE(WaitUntilHiding(0.3));
        Step(0.1);
        device.Run([&] { EXPECT_LT(glm::distance(guide->entity()->Position(), expected), 1e-4f); });
    }
}

TEST_F(HideAndSeekRobotTest, StoppingTheSwitchLeavesTheRobotAwayAndSilent) {
    glm::vec3 before(0.0f);
    device.Run([&] {
        before = guide->entity()->Position();
        robot->SwitchPosition();
    });
    Step(2.0);
    device.Run([&] { robot->StopSwitchPosition(); });
    // With the two seconds before it this makes seven, well past the time at which the stopped
    // appearance would have come.
    Step(5.0);
    device.Run([&] {
        EXPECT_FALSE(robot->isHidding);
        EXPECT_FALSE(robot->IsAppearancePending());
        EXPECT_LT(glm::distance(guide->entity()->Position(), before), 0.5f);
    });
    EXPECT_EQ(Playing("HideAndSeek-RobotBeepContinuous"), 0);
}

TEST_F(HideAndSeekRobotTest, RevealsInTheGameNeverRepeatAStateAndTheTutorialsRevealAppears) {
    device.Run([&] { robot->InitGameRobot(); });
    device.Run([&] {
        HideAndSeekRobotAnimator* animator = robot->HideAndSeekAnimator();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(guide->Animator()->Controller(), robot->_animatorController);
        std::set<int32_t> seen;
        int32_t previous = -1;
        // Each reveal after the first chooses among three states, so with even draws the chance
        // that 40 reveals miss one of the four is below one in a million.
        for (int reveal = 0; reveal < 40; ++reveal) {
            const int32_t number = animator->Reveal();
            EXPECT_NE(number, previous);
            EXPECT_EQ(guide->Animator()->GetCurrentStateInfo().name,
                      HideAndSeekRobotAnimator::FoundState(number));
            seen.insert(number);
            previous = number;
        }
        EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3, 4}));
        EXPECT_EQ(animator->Reveal(false), 0);
        EXPECT_EQ(guide->Animator()->GetCurrentStateInfo().name,
                  HideAndSeekRobotAnimator::ROBOT_TELEPORT_TO_IDLE);
    });
}

TEST_F(HideAndSeekRobotTest, ResettingMidAnimationRebindsAndSaysSo) {
    device.Run([&] {
        robot->InitGameRobot();
        robot->HideAndSeekAnimator()->Reveal();
        robot->HideAndSeekAnimator()->ResetAnimator();
        EXPECT_EQ(guide->Animator()->GetCurrentStateInfo().name, HideAndSeekRobotAnimator::ROBOT_IDLE);
        // The first reset cleared the flag, so this one must log False and leave out the rebind
        // line.
        robot->HideAndSeekAnimator()->ResetAnimator();
    });
    const std::vector<std::string> lines = log.Texts();
    std::vector<std::string> resets;
    for (const std::string& line : lines) {
        // rfind with position 0 tests for a prefix only; unrelated log lines are dropped so that
        // the exact order of these can be compared.
        if (line.rfind("Reset animator", 0) == 0 || line == "rebind animator" ||
            line == "Init hide and seek robot") {
            resets.push_back(line);
        }
    }
    EXPECT_EQ(resets, (std::vector<std::string>{"Init hide and seek robot",
                                                "Reset animator. Is doing animation: True", "rebind animator",
                                                "Reset animator. Is doing animation: False"}));
}

TEST_F(HideAndSeekRobotTest, AQuickTeleportTakesSecondsToTeleportQuicklyANormalOneSecondsToTeleport) {
    const struct {
        std::optional<bool> quick;
        // An unset value must take as long as false, which pins down the default of GoToPosition.
        double seconds;
    } cases[] = {{true, 1.5}, {std::nullopt, 4.0}, {false, 4.0}};
    device.Run([&] {
        robot->InitGameRobot();
        manager->secondsToTeleportQuickly = 1.5f;
    });
    float side = 1.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The side alternates, so the guide goes 2 metres one way and then back, and each target
        // starts well beyond the 0.5 metre check.
        side = -side;
        const glm::vec3 target = guide->entity()->Position() + glm::vec3(side * 2.0f, 0.0f, 0.0f);
        int appeared = 0;
        device.Run([&] {
            // Set anew on each pass because the handler counts into that pass's own variable.
            robot->RobotAppeared = [&](HideAndSeekRobot*) { ++appeared; };
            robot->StartRoutine(robot->GoToPosition(target, true, nullptr, c.quick));
        });
        // For the quick case this looks at 1.4 seconds, when nothing may have moved, and then at
        // 1.6, when the guide must have arrived and appeared exactly once.
        Step(c.seconds - 0.1);
        device.Run([&] { EXPECT_GT(glm::distance(guide->entity()->Position(), target), 0.5f); });
        EXPECT_EQ(appeared, 0);
        Step(0.2);
        device.Run([&] {
            EXPECT_LT(glm::distance(guide->entity()->Position(), target), 1e-4f);
            EXPECT_EQ(guide->Animator()->GetCurrentStateInfo().name.rfind("Gizmet_", 0), 0u);
        });
        EXPECT_EQ(appeared, 1);
    }
}

}  // namespace
}  // namespace Mindloft::MiniGames::HideAndSeek
