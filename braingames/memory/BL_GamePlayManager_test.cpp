/*
 * Plays the blinking-lights game frame by frame on a device of its own, with light templates and
 * layouts built in SetUp. The manager stays disabled until Play sets the mode and enables it.
 * UntilAnswering steps through the sequence, and the answer helpers then read the step numbers
 * stored in the lights to click rightly or wrongly. The tests check sequence lengths, scoring,
 * ignored clicks, answer times and the end of the game.
 */
#include "braingames/memory/BL_GamePlayManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "braingames/frame/UIManager.h"
#include "braingames/memory/BL_Objects.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scenes/SceneRegistry.h"
#include "platform/ui/Text.h"

namespace tessel {
namespace {

using platform::Entity;

// At 50 frames a second, the half-second waits of the game come to 25 frames.
constexpr double kLightFrame = 1.0 / 50;

// Six light kinds with a dark and a lit material, the six layouts, and a menu that is only read.
class BlinkingLightsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the drawn layouts, kinds and sequences repeat from run to run.
        platform::Random::InitState(13);
        // The flag belongs to the class and not to the menu object, so it is set back before the
        // test begins.
        UIManager::nonTimerGameOver = false;
        for (int i = 0; i < 6; ++i) {
            const std::string name = "Light" + std::to_string(i);
            // The factory captures this fixture and reads its materials when a light is created,
            // so it may run only while the fixture lives. Registering in SetUp gives each test a
            // factory bound to its own fixture.
            platform::TemplateRegistry::Register("BlinkingLightsTest/" + name, [this, name] {
                Entity* light = Entity::Create(name);
                light->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(dark);
                light->AddComponent<platform::AudioSource>();
                auto* objects = light->AddComponent<BL_Objects>();
                objects->mat = lit;
                objects->audioClip = std::make_shared<platform::AudioClip>(name, 0.3f);
                return light;
            });
        }
        root = Entity::Create("BlinkingLights");
        menu = root->AddComponent<UIManager>();
        // Disabled, the menu still serves the manager, which reads its pause field.
        menu->SetEnabled(false);
        manager = root->AddComponent<BL_GamePlayManager>();
        // Keeps Start from running before a test has set the mode or the level.
        manager->SetEnabled(false);
        manager->mainGame = root;
        manager->game = Entity::Create("Board", root);
        manager->_Score = Entity::Create("Score", root)->AddComponent<platform::ui::Text>();
        manager->_OutOF = Entity::Create("OutOf", root)->AddComponent<platform::ui::Text>();
        manager->_Instruction = Entity::Create("Instruction", root)->AddComponent<platform::ui::Text>();
        for (int i = 0; i < 6; ++i) {
            manager->allObj.push_back("BlinkingLightsTest/Light" + std::to_string(i));
        }
        // The layouts follow the manager's indexes: 0 to 2 for beginner, 3 and 4 for intermediate,
        // 5 for advanced. With six kinds, even the largest layout can be filled without repeating
        // one.
        for (int points : {3, 3, 3, 4, 4, 6}) {
            BL_Positions layout;
            for (int p = 0; p < points; ++p) {
                Entity* point = Entity::Create("Point", manager->game.Get());
                point->SetLocalPosition({static_cast<float>(p), static_cast<float>(manager->pos.size()), 0});
                layout.position.emplace_back(point);
            }
            manager->pos.push_back(layout);
        }
    }
    void Play(int mode) {
        manager->gameMode = mode;
        manager->SetEnabled(true);
        device.StepFrames(1, kLightFrame);
    }
    void StepSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient just under 100 still gives 100
        // frames for 2 seconds.
        device.StepFrames(static_cast<int>(seconds / kLightFrame + 0.5), kLightFrame);
    }
    void UntilAnswering() {
        // 2000 frames are 40 seconds, well above the 13.5 that the longest sequence of twelve
        // steps needs with its waits. The limit turns a game that never opens answering into a
        // failure instead of an endless loop.
        for (int frame = 0; frame < 2000 && !manager->readyToCheck; ++frame) {
            device.StepFrames(1, kLightFrame);
        }
        ASSERT_TRUE(manager->readyToCheck);
    }
    // Each step is given to one light, so the first match is the one; null means that no light
    // holds the step.
    BL_Objects* LitAt(int32_t step) const {
        for (const auto& light : manager->obj) {
            if (std::find(light->numbers.begin(), light->numbers.end(), step) != light->numbers.end()) {
                return light.Get();
            }
        }
        return nullptr;
    }
    void Click(BL_Objects* light) { light->Check(); }
    void AnswerRight() {
        UntilAnswering();
        const int32_t steps = manager->soundToGenerate;
        for (int32_t step = 0; step < steps; ++step) {
            Click(LitAt(step));
        }
        // Lets Update see the new count. The lights are still there, since they are cleared 0.2 s
        // after the round.
        device.StepFrames(1, kLightFrame);
    }
    void AnswerWrong() {
        UntilAnswering();
        for (const auto& light : manager->obj) {
            // A light without step 0 is wrong as the first click. One exists whenever a round has
            // two lights or more, because step 0 is given to a single light.
            if (std::find(light->numbers.begin(), light->numbers.end(), 0) == light->numbers.end()) {
                Click(light.Get());
                // One wrong click ends the round, so no more are made.
                break;
            }
        }
        device.StepFrames(1, kLightFrame);
    }

    // Declared before the other members, so that the device and its scope are set up first and are
    // destroyed last.
    platform::Device device;
    platform::DeviceScope scope{&device};
    std::shared_ptr<platform::Material> dark = std::make_shared<platform::Material>("Dark");
    std::shared_ptr<platform::Material> lit = std::make_shared<platform::Material>("Lit");
    Entity* root = nullptr;
    UIManager* menu = nullptr;
    BL_GamePlayManager* manager = nullptr;
};

TEST_F(BlinkingLightsTest, TheFirstBeginnerRoundLightsTwoStepsOverThreeDistinctLights) {
    Play(1);
    EXPECT_EQ(manager->_OutOF->GetText(), "0 of 10");
    UntilAnswering();
    EXPECT_EQ(manager->_OutOF->GetText(), "1 / 10");
    ASSERT_EQ(manager->obj.size(), 3u);
    std::vector<std::string> kinds;
    size_t steps = 0;
    for (const auto& light : manager->obj) {
        kinds.push_back(light->entity()->Name());
        steps += light->numbers.size();
        EXPECT_EQ(light->GetComponent<platform::MeshRenderer>()->SharedMaterial(), dark) << "dark again";
    }
    std::sort(kinds.begin(), kinds.end());
    // With the names sorted, unique returns the end only if no two are equal.
    EXPECT_EQ(std::unique(kinds.begin(), kinds.end()), kinds.end());
    EXPECT_EQ(steps, 2u);
    EXPECT_TRUE(manager->_Instruction->Enabled());
    AnswerRight();
    EXPECT_EQ(manager->score, 130);
    EXPECT_EQ(manager->_Score->GetText(), "130");
}

// A light lit at both steps takes both clicks: found by playing until one comes.
TEST_F(BlinkingLightsTest, ALightLitTwiceIsClickedTwice) {
    Play(1);
    // Nine rounds at most, because the tenth would end the game.
    for (int round = 0; round < 9; ++round) {
        UntilAnswering();
        BL_Objects* first = LitAt(0);
        if (first == LitAt(1)) {
            Click(first);
            // The first click answers step 0 alone, so answering stays open for step 1.
            EXPECT_TRUE(manager->readyToCheck);
            Click(first);
            EXPECT_FALSE(manager->readyToCheck);
            EXPECT_EQ(manager->correct, 1);
            return;
        }
        // The level stays at 0, so the next sequence has two steps again.
        AnswerWrong();  // keeps the two steps
    }
    GTEST_SKIP() << "no light lit twice in nine rounds of this seed";
}

TEST_F(BlinkingLightsTest, SequencesGrowWithTheLevelUpToTwelve) {
    for (int level = 0; level <= 12; ++level) {
        SCOPED_TRACE(level);
        manager->level = level;
        manager->Beginner();
        EXPECT_EQ(manager->soundToGenerate, level == 0 ? 2 : level <= 5 ? 3 : 4);
        manager->Intermediate();
        EXPECT_EQ(manager->soundToGenerate, std::min(level + 3, 12));
        manager->Advance();
        EXPECT_EQ(manager->soundToGenerate, std::min(level + 3, 12));
        // The methods are called directly and no round ends, so lights pile up: 13 after the first
        // pass and 169 after the last.
        EXPECT_EQ(manager->obj.size(), static_cast<size_t>(3 + 4 + 6) * (level + 1));
    }
}

TEST_F(BlinkingLightsTest, ClicksDuringTheSequenceNeitherCountNorFlash) {
    Play(3);
    // Lights are placed at 0.5 s and the first step begins at 1.5 s. Three steps last until about
    // 4.5 s, so at 2 s the lights exist but answering is closed.
    StepSeconds(2.0);
    ASSERT_FALSE(manager->readyToCheck);
    BL_Objects* light = manager->obj[0].Get();
    const auto shown = light->GetComponent<platform::MeshRenderer>()->SharedMaterial();
    Click(light);
    EXPECT_EQ(light->GetComponent<platform::MeshRenderer>()->SharedMaterial(), shown);
    EXPECT_EQ(manager->correctAns, 0);
    EXPECT_EQ(manager->count, 0);
}

TEST_F(BlinkingLightsTest, RightRoundsEarnARisingBonusThatAWrongRoundResets) {
    Play(2);
    // The rounds add 130, 180, 230, nothing, and 130 again once the bonus is lost.
    const int expected[] = {130, 310, 540, 540, 670};
    const bool right[] = {true, true, true, false, true};
    // The length is the level plus 3. The wrong fourth round leaves the level at 3, so 6 comes
    // twice.
    const int lengths[] = {3, 4, 5, 6, 6};
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // Until the next round is generated, soundToGenerate still holds the length of the last
        // one.
        UntilAnswering();
        EXPECT_EQ(manager->soundToGenerate, lengths[round]);
        right[round] ? AnswerRight() : AnswerWrong();
        EXPECT_EQ(manager->score, expected[round]);
    }
    EXPECT_EQ(manager->count, 5);
    EXPECT_EQ(manager->correct, 4);
}

TEST_F(BlinkingLightsTest, AnswerTimesAreStoredRoundedToEvenAndNotWhilePaused) {
    Play(1);
    UntilAnswering();
    // The frame adds 0.25 before storing, which makes exactly 2.5 and, below, 3.5. These round to
    // the even neighbours 2 and 4, where rounding halves up would give 3 and 4.
    manager->time = 2.25f;
    manager->addTime = true;
    device.StepFrames(1, 0.25);
    manager->time = 3.25f;
    manager->addTime = true;
    device.StepFrames(1, 0.25);
    EXPECT_EQ(manager->reactions, (std::vector<int32_t>{2, 4}));
    menu->pause = true;
    manager->addTime = true;
    device.StepFrames(3, 0.25);
    EXPECT_EQ(manager->reactions.size(), 2u) << "not while the menu is paused";
    menu->pause = false;
    // The request made during the pause was kept and is stored once on the first frame after it.
    device.StepFrames(1, 0.25);
    EXPECT_EQ(manager->reactions.size(), 3u);
}

TEST_F(BlinkingLightsTest, TenAnsweredRoundsEndTheGameWithNineTimesAtMost) {
    Play(1);
    for (int round = 0; round < 10; ++round) {
        // Rounds 0, 3, 6 and 9 are wrong: a wrong round counts towards the ten as well.
        round % 3 == 0 ? AnswerWrong() : AnswerRight();
    }
    device.StepFrames(2, kLightFrame);
    EXPECT_TRUE(*UIManager::nonTimerGameOver);
    // Ten rounds plus the one that Update adds so as to end the game once.
    EXPECT_EQ(manager->count, 11);
    EXPECT_LE(manager->reactions.size(), 9u);
    EXPECT_EQ(manager->totalNumberClicked,
              std::accumulate(manager->reactions.begin(), manager->reactions.end(), 0));
    // Long enough for the old lights to be cleared and for another round to have placed new ones,
    // which would stay until answered.
    StepSeconds(3.0);
    EXPECT_TRUE(manager->obj.empty()) << "no round follows the tenth";
}

}  // namespace
}  // namespace tessel
