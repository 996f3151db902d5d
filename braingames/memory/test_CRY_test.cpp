/*
 * Plays one test_CRY component in a scene built by hand on a simulated device. The fixture
 * registers a template and a hidden position for each board index, wires them into the component
 * and steps one frame. Two tests then call GamemodeSelector before Starter and step frames to
 * reach timed events, while the third fills the move state itself and calls the two move methods
 * directly.
 */
#include "braingames/memory/test_CRY.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/testing/LogCapture.h"

namespace tessel {
namespace {

using platform::Entity;

// The test variant on a board of 6 x 6 positions, with kinds turned a quarter about the vertical.
class TestCrystalTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Random::InitState(23);
        root = Entity::Create("TestCrystal");
        crystals = root->AddComponent<test_CRY>();
        crystals->ObjHolder = Entity::Create("ObjHolder", root);
        crystals->spawnPosHolder = Entity::Create("Positions", root);
        for (const char* name : {"BeginnerBtn", "IntBtn", "AdvBtn"}) {
            Entity* button = Entity::Create(name, root);
            (std::string(name) == "BeginnerBtn" ? crystals->BeginnerBtn
             : std::string(name) == "IntBtn"    ? crystals->IntBtn
                                                : crystals->AdvBtn) = button;
        }
        crystals->gameOver = Entity::Create("GameOver", root);
        crystals->gameOver->SetActive(false);
        for (int i = 0; i < CrystalRounds::kPositions; ++i) {
            const std::string kind = "TestKind" + std::to_string(i);
            // The kind is captured by value because the template runs after this loop pass has
            // ended. Scale 2 and the 90 degree turn are read back by the first test.
            platform::TemplateRegistry::Register("TestCrystal/" + kind, [kind] {
                Entity* object = Entity::Create(kind);
                object->SetLocalScale(glm::vec3(2.0f));
                object->SetLocalEulerAngles({0, 90, 0});
                return object;
            });
            crystals->gameObjs.push_back("TestCrystal/" + kind);
            Entity* position = Entity::Create("Pos" + std::to_string(i), crystals->spawnPosHolder.Get());
            // Column is i % 6 and row is i / 6 in whole numbers: index 8 lands in column 2, row 1,
            // at (0.6, 0.3, 0).
            position->SetLocalPosition(
                {0.3f * static_cast<float>(i % 6), 0.3f * static_cast<float>(i / 6), 0});
            position->SetActive(false);
            crystals->spawnPos.emplace_back(position);
        }
        device.StepFrames(1);
    }
    // Gives the lowest index of a position that is switched on and is a target or not, as asked; a
    // tag other than Untagged marks a target. Returns -1 when none fits.
    int Shown(bool target) const {
        for (int i = 0; i < CrystalRounds::kPositions; ++i) {
            Entity* position = crystals->spawnPos[static_cast<size_t>(i)].Get();
            if (position->ActiveSelf() && (position->Tag() != "Untagged") == target) {
                return i;
            }
        }
        return -1;
    }
    void UntilClickable() {
        for (int frame = 0; frame < 2000 && Shown(false) < 0 && Shown(true) < 0; ++frame) {
            device.StepFrames(1);
        }
        ASSERT_TRUE(Shown(false) >= 0 || Shown(true) >= 0);
    }

    platform::Device device;
    // Takes the address of device, so it is declared after it: members are destroyed in reverse
    // order, and the device outlives its scope.
    platform::DeviceScope scope{&device};
    Entity* root = nullptr;
    test_CRY* crystals = nullptr;
};

TEST_F(TestCrystalTest, AControlStartsTheModeSelectorsRoundAndDistractorsComeAfterOneSecond) {
    device.StepFrames(72);
    EXPECT_EQ(crystals->ObjHolder->ChildCount(), 0) << "nothing at start";
    crystals->GamemodeSelector(2);
    crystals->Starter();
    EXPECT_FALSE(crystals->BeginnerBtn->ActiveSelf());
    EXPECT_FALSE(crystals->IntBtn->ActiveSelf());
    EXPECT_FALSE(crystals->AdvBtn->ActiveSelf());
    EXPECT_EQ(crystals->ObjHolder->ChildCount(), 3);
    Entity* target = crystals->ObjHolder->GetChild(0);
    EXPECT_EQ(target->LocalScale(), glm::vec3(2.0f)) << "no scaling";
    EXPECT_NEAR(target->EulerAngles().y, 90.0f, 1e-3f) << "the template's rotation";
    // After 70 frames there must still be three objects and after 80 there must be more, which
    // brackets the delay of one second.
    device.StepFrames(70);
    EXPECT_EQ(crystals->ObjHolder->ChildCount(), 3);
    device.StepFrames(10);
    EXPECT_GT(crystals->ObjHolder->ChildCount(), 3) << "distractors after 1 s";
}

TEST_F(TestCrystalTest, ClicksAreCountedAndLoggedAndTheGameEndsAtLevelEleven) {
    platform::testing::LogCapture log;
    crystals->GamemodeSelector(1);
    crystals->Starter();
    UntilClickable();
    const int target = Shown(true);
    ASSERT_GE(target, 0) << "the target's position is shown and tagged";
    crystals->Check(target);
    EXPECT_TRUE(log.Contains("correct1"));
    EXPECT_TRUE(log.Contains("Score = 20"));
    device.StepFrames(1);
    EXPECT_TRUE(log.Contains("Score = 200"));
    EXPECT_EQ(crystals->totalNumberClicked, 1);
    device.StepFrames(80);
    EXPECT_EQ(crystals->gameLevel, 2);
    UntilClickable();
    crystals->Check(Shown(false));
    EXPECT_TRUE(log.Contains("uncorrect"));
    EXPECT_EQ(crystals->totalNumberClicked, 2);
    // Jumps to one below the last level, so the advance after the wrong click reaches the end
    // without playing the levels between.
    crystals->gameLevel = test_CRY::kLastLevel - 1;
    device.StepFrames(80);
    EXPECT_EQ(crystals->gameLevel, test_CRY::kLastLevel);
    EXPECT_TRUE(crystals->gameOver->ActiveSelf());
    EXPECT_EQ(crystals->ObjHolder->ChildCount(), 0);
}

// Next positions of the test variant may repeat current ones: a target that stays put keeps its tag.
TEST_F(TestCrystalTest, ATargetWhoseNextPlaceIsItsOwnKeepsItsTag) {
    crystals->GamemodeSelector(1);
    Entity* target = Entity::Create("Target", crystals->ObjHolder.Get());
    // The target stands exactly on position 5, and r[0] and s[0] both hold 5, so there is no
    // distance to cover. The tag is set by hand because no round was started; clearing the old
    // place after marking the new one would lose it.
    target->SetPosition(crystals->spawnPos[5]->Position());
    crystals->instantiatedObjs[0] = target;
    crystals->secondNum = 0;
    crystals->r[0] = 5;
    crystals->s[0] = 5;
    crystals->spawnPos[5]->SetTag("Crystal1");
    crystals->CallMovePosition();
    crystals->MovePos();
    EXPECT_EQ(crystals->count, 1);
    EXPECT_EQ(crystals->spawnPos[5]->Tag(), "Crystal1");
    EXPECT_TRUE(crystals->spawnPos[5]->ActiveSelf());
}

}  // namespace
}  // namespace tessel
