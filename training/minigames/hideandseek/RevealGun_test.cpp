/*
 * Checks the light gun's scoring, its answer to a robot already found and the conditions under
 * which the trigger fires. The fixture starts a game, puts a recorder in place of the gun's Shot
 * callback and moves the guide robot behind the gun, so the sweeps meet a small tagged sphere
 * instead. Two of the fixture's tests call Shoot directly, while the last one sends trigger events
 * and so passes through the enabled and pause checks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "platform/physics/SphereCollider.h"
#include "training/minigames/hideandseek/RevealProjectile.h"
#include "training/minigames/testing/HideAndSeekStage.h"
#include "training/platform/rig/InputSystem.h"

namespace Mindloft::MiniGames::HideAndSeek {
namespace {

using testing::HideAndSeekStage;

TEST(RevealGunBandsTest, TheConeIsSplitIntoBandsOfThreeTwoAndOne) {
    // With one band the whole cone scores 3, even at 0.59 of 0.6. Six bands are 0.1 wide, so 0.1
    // sits on the first border and falls to 2, and 0.5 is past the second and scores 1.
    const struct {
        float distance, radius;
        int32_t bands, multiplier;
    } cases[] = {{0.15f, 0.6f, 3, 3}, {0.3f, 0.6f, 3, 2}, {0.45f, 0.6f, 3, 1}, {0.0f, 0.6f, 1, 3},
                 {0.59f, 0.6f, 1, 3}, {0.1f, 0.6f, 6, 2}, {0.5f, 0.6f, 6, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.distance << " of " << c.radius << " in " << c.bands);
        EXPECT_EQ(RevealGun::MultiplierFor(c.distance, c.radius, c.bands), c.multiplier);
    }
}

class RevealGunTest : public HideAndSeekStage {
protected:
    void SetUp() override {
        HideAndSeekStage::SetUp();
        StartGame();
        Step(0.2);
        device.Run([&] {
            // The tests set the robot's hiding state by hand, so its own position switching is
            // stopped first.
            robot->StopSwitchPosition();
            gun = manager->RevealGun();
            // Assigning Shot replaces the callback the gun had, so shots end in this recorder
            // alone.
            gun->Shot = [this](RevealGun*, bool hit, int32_t multiplier) {
                shots.emplace_back(hit, multiplier);
            };
            // The scene's robot goes out of the way of the test targets.
            guide->SetCanMove(false);
            guide->entity()->SetPosition(gun->entity()->Position() - gun->entity()->Forward() * 30.0f);
        });
    }
    // A small robot-tagged target `ahead` metres along the gun's axis and `aside` metres off it.
    void PlaceTarget(float ahead, float aside) {
        device.Run([&] {
            // Created on first use and moved afterwards, so a test has one target at a time. Its
            // 0.01 m radius keeps the contact close to the requested offset.
            if (!target) {
                target = platform::Entity::Create("Target");
                target->SetTag(RevealGun::kRobotTag);
                target->AddComponent<platform::SphereCollider>(0.01f);
            }
            platform::Entity* g = gun->entity();
            target->SetPosition(g->Position() + g->Forward() * ahead + g->Right() * aside);
        });
        // Lets a frame pass between moving the target and sweeping for it.
        Step(kFrame);
    }
    std::optional<std::pair<bool, int32_t>> ShootOnce() {
        // Cleared so that the result belongs to this shot; an empty optional means that Shot was
        // not raised.
        shots.clear();
        device.Run([&] { gun->Shoot(); });
        return shots.empty() ? std::nullopt : std::optional(shots.back());
    }

    RevealGun* gun = nullptr;
    platform::Entity* target = nullptr;
    std::vector<std::pair<bool, int32_t>> shots;
};

TEST_F(RevealGunTest, ASweepCatchesAHidingRobotScoredByItsDistanceFromTheAxisWithinTenMetres) {
    device.Run([&] {
        robot->isHidding = true;
        gun->Scale(6.0f);
        EXPECT_NEAR(gun->CurrentSize(), 0.6f, 1e-6f);
    });
    // Scale 6 gives a 0.6 m cone, which 0.8 m aside lies outside. Scale 20 gives a 2 m sphere that
    // can still touch a target 10.5 m ahead, but that contact is past 10 m along the axis and must
    // count as a miss.
    const struct {
        float ahead, aside, scale;
        bool hit;
        int32_t multiplier;
    } cases[] = {{5.0f, 0.15f, 6, true, 3},  {5.0f, 0.3f, 6, true, 2},  {5.0f, 0.45f, 6, true, 1},
                 {5.0f, 0.8f, 6, false, -1}, {9.5f, 0.0f, 20, true, 3}, {10.5f, 0.0f, 20, false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ahead << " m ahead, " << c.aside << " m aside");
        device.Run([&] { gun->Scale(c.scale); });
        PlaceTarget(c.ahead, c.aside);
        auto shot = ShootOnce();
        ASSERT_TRUE(shot.has_value());
        EXPECT_EQ(shot->first, c.hit);
        EXPECT_EQ(shot->second, c.multiplier);
    }
}

TEST_F(RevealGunTest, AShotAtAFoundRobotIsAMissWithTheMissProjectile) {
    device.Run([&] {
        robot->isHidding = true;
        robot->found = true;
    });
    PlaceTarget(3.0f, 0.0f);
    auto shot = ShootOnce();
    ASSERT_TRUE(shot.has_value());
    // True because a tagged target was touched in reach; -1 because a found robot is not a find.
    EXPECT_EQ(*shot, std::make_pair(true, -1));
    device.Run([&] {
        auto projectiles = platform::FindAll<RevealProjectile>();
        ASSERT_EQ(projectiles.size(), 1u);
        EXPECT_EQ(projectiles[0]->entity()->Name().rfind("MissProjectile", 0), 0u);
    });
    EXPECT_EQ(Playing("HideAndSeek-GunShotMiss"), 1);
    EXPECT_EQ(Playing("HideAndSeek-GunShotHit"), 0);
}

TEST_F(RevealGunTest, TheTriggerShootsOnlyOnceTheRobotAppearedAndTheActivationDelayPassed) {
    // Goes through the event the gun subscribed to, unlike ShootOnce, and returns how many shots
    // the press raised.
    auto press = [&](tessel::InputType input) {
        shots.clear();
        device.Run([&] { tessel::InputSystem::TriggerPressed->Invoke(nullptr, input); });
        return shots.size();
    };
    device.Run([&] { robot->SwitchPosition(); });
    EXPECT_EQ(press(tessel::InputType::TriggerIndex), 0u) << "before the first appearance";
    ASSERT_TRUE(WaitUntilHiding());
    EXPECT_EQ(press(tessel::InputType::TriggerIndex), 0u) << "at the appearance";
    // 0.09 s stays below the default delay of 0.1 s; the 0.05 s added next covers the rest and the
    // extra frame.
    Step(0.09);
    EXPECT_EQ(press(tessel::InputType::TriggerIndex), 0u) << "within the activation delay";
    Step(0.05);
    EXPECT_EQ(press(tessel::InputType::TriggerHand), 0u) << "the grip does not shoot";
    EXPECT_EQ(press(tessel::InputType::TriggerIndex), 1u);
    device.Run([&] { controller->Pause(true, false); });
    EXPECT_EQ(press(tessel::InputType::TriggerIndex), 0u) << "paused";
}

}  // namespace
}  // namespace Mindloft::MiniGames::HideAndSeek
